/*
 * Loads two cars, waits until both are there, then moves them by whole frames in an endless loop.
 */
#include "play/decorations/RacingCar.h"

#include "core/ResMgr.h"
#include "engine/Engine.h"

namespace Quarvel {
namespace {

constexpr float kCarScale = 7;
constexpr Vec3 kHeading{0, -90, 0};

}  // namespace

void RacingCar::Bind(Fields& fields) {
  fields("car1Start", car1Start);
  fields("car2Start", car2Start);
  fields("minX", minX);
  fields("speed", speed);
  fields("time", time);
}

void RacingCar::OnFirstFrame() {
  LoadCar("BuildRunCar1", m_car1, car1Start);
  LoadCar("BuildRunCar2", m_car2, car2Start);
  Start(Race());
}

void RacingCar::LoadCar(std::string_view name, Handle<Node>& car, Vec3 start) {
  // `car` refers to a member, so the load is owned by this component and must not outlive it.
  ResMgr::AsyncLoad(name, *this, [this, &car, start](const Ref<Template>& source) {
    car = Instantiate(source, GetNode());
    car->SetLocalPosition(start);
    car->SetLocalScale(kCarScale);
    car->SetLocalEuler(kHeading);
  });
}

Routine RacingCar::Race() {
  while (!m_car1 || !m_car2) co_await NextFrame();
  while (true) {
    // The second car ends the race for both. From 50.31 at speed 1 it is at -9.69 after 60 steps,
    // and the 61st takes it past -10.
    for (float run = speed; m_car2->LocalPosition().x >= minX; run += speed) {
      m_car1->SetLocalPosition(car1Start - kRight * run);
      m_car2->SetLocalPosition(car2Start - kRight * run);
      co_await NextFrame();
    }
    // The next race tests the second car's position, so it must be back first.
    m_car1->SetLocalPosition(car1Start);
    m_car2->SetLocalPosition(car2Start);
    for (int frame = 0; frame <= time; ++frame) co_await NextFrame();
  }
}

}  // namespace Quarvel
