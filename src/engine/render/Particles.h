// Snow, trails, confetti, fireworks and smoke (see docs/models.md). Emits along its node's y axis. Under a Canvas it
// is drawn with the screens, and its lengths are canvas units.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/assets/Asset.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class Particles : public Component {
 public:
  enum class Look { Dot, Ring, Star, Flake, Cube, Ball };

  /// One particle as it is to be drawn.
  struct Particle {
    Vec3 position{0};  ///< In the world.
    float size = 0;
    Color color;
    Vec3 axis = kUp;
    float angle = 0;  ///< Degrees about `axis`; about the line of sight for those that face the camera.
  };

  /// The square on which a particle's sprite is drawn.
  struct Card {
    static constexpr Vec2 kUvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

    std::array<Vec3, 4> corners{};
    Color color;
  };

  Look look = Look::Dot;
  /// The look's own picture, unless the template gives another.
  Ref<Sprite> sprite;
  /// Height over width.
  float aspect = 1;
  /// Adds its light to what lies behind.
  bool additive = false;

  /// Starts emitting from the beginning, as do the Particles below this node. Live particles stay.
  void Play();
  /// Ends the emitting, here and below; live particles run their course.
  void Stop();
  /// Removes the live particles, here and below.
  void Clear();
  /// Still emitting, or some particle is still alive.
  bool Playing() const { return m_emitting || !m_births.empty(); }

  std::vector<Particle> Live() const;
  Card CardOf(const Particle& particle, Quat camera) const;
  /// Under a Canvas, and so no part of the 3D scene.
  bool OnScreen() const { return m_onScreen; }

 protected:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  /// All that is kept of a particle. Where it is now follows from its age, so one that is never drawn costs nothing.
  struct Birth {
    double time = 0;
    float lifetime = 0;
    std::uint64_t seed = 0;
    Mat4 emitter{1};
  };

  std::vector<Particles*> Family() const;
  void Begin();
  void EmitDue(float seconds);
  Particle Evaluate(const Birth& birth, const Mat4& emitter) const;

  // What templates set. Each Vec2 is a range, from which every particle draws its own value.
  bool m_autoPlay = true;
  bool m_loop = true;
  bool m_prewarm = false;
  bool m_local = false;
  Clock m_clock = Clock::Game;
  float m_delay = 0;
  float m_duration = 1;
  float m_rate = 0;
  int m_burst = 0;
  Vec2 m_lifetime{1};
  Vec2 m_speed{0};
  Vec2 m_size{0.3f};
  Vec2 m_spin{0};
  float m_cone = 0;
  Vec3 m_box{0};
  float m_gravity = 0;
  float m_drag = 0;
  float m_sway = 0;
  std::vector<Vec4> m_colors{Vec4{1}};
  std::vector<Vec4> m_colorOverLife{Vec4{1}};
  std::vector<float> m_sizeOverLife{1};
  std::vector<float> m_alphaOverLife{1};

  Random m_random;
  std::vector<Birth> m_births;
  bool m_emitting = false;
  double m_now = 0;        ///< Seconds that this emitter has run.
  double m_start = 0;      ///< When the emitting began or will begin.
  int m_burstsMade = 0;    ///< Since `m_start`.
  int m_streamedMade = 0;  ///< Since `m_start`, by the rate.
  std::optional<Vec3> m_lastOrigin;
  bool m_onScreen = false;
};

}  // namespace Quarvel
