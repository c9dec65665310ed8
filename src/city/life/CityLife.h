// Sends cars and birds through the shown city and moves its clouds. It lives on the city's display and counts frames.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class CityLife : public Component {
 public:
  /// Starts every route of the current city on a new wait.
  void SetCarTimeAndInit();
  /// Takes the clouds from the "AllCloud" of the city's surroundings, if there is one.
  void InitCloudData();

 protected:
  void OnFrame() override;

 private:
  /// Frames left out between two ticks of the routes' counters, two moves of the clouds, and two birds.
  static constexpr int kCarTickFrames = 50;
  static constexpr int kCloudFrames = 300;
  static constexpr int kBirdFrames = 750;

  struct Cloud {
    Handle<Node> node;
    Vec3 resting;
  };

  void UpdateCheckProduceCar();
  void ProduceRoutineCar(std::size_t routineIndex);
  void UpdateControlCloud();
  void UpdateCheckProduceBird();

  int sceneId = 0;
  /// Ticks until each route's next car.
  std::vector<int> runTime;
  int computeProduceCarTime = kCarTickFrames;
  int computeProduceBirdTime = 0;
  int computeCloudTime = 0;
  std::vector<Cloud> m_clouds;
  /// The clouds' next move.
  bool cloudUp = true;
};

}  // namespace Quarvel
