/*
 * Runs a particle emitter that stores only births: a time, a lifetime, a seed and the emitter's
 * matrix. OnLateFrame advances the emitter's own time, lets EmitDue add the births that have
 * fallen due and erases the expired ones. Live then works out each particle afresh from its seed
 * and age, so nothing is integrated from frame to frame. CardOf turns a particle into a quad, for
 * the world or for the graphic that paints it on a screen.
 */
#include "engine/render/Particles.h"

#include <numbers>

#include "engine/render/Roster.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"

namespace Quarvel {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Radians a second.
constexpr Vec2 kSwayPace{1.2f, 2.4f};
// A looping burst repeats every `m_duration`; at zero, its next round would be due at once and the
// loop in EmitDue would never end.
constexpr float kShortestRound = 0.02f;
// For each emitter. Births beyond it are dropped, not postponed.
constexpr std::size_t kMostParticles = 2000;

/// By `Look`. On a screen the solids are drawn flat too.
constexpr std::string_view kLookSprites[] = {"particles/dot",   "particles/ring",  "particles/star",
                                             "particles/flake", "particles/flake", "particles/dot"};

/// Seeds the emitters, so that no two look alike and the game's own numbers are left alone.
struct EmitterSeeds {
  Random random{7};
};

float Draw(Random& random, Vec2 range) { return random.Float(range.x, range.y); }

/// Evenly spread within `degrees` of the y axis.
Vec3 DrawDirection(Random& random, float degrees) {
  // Equal steps of height cut equal areas from a sphere, so an even y gives an even spread: 60
  // degrees draws from 0.5 to 1, and 180 from the whole sphere.
  const float y = random.Float(std::cos(glm::radians(degrees)), 1);
  const float round = random.Float(0, kTurn), across = std::sqrt(std::max(0.0f, 1 - y * y));
  return {across * std::cos(round), y, across * std::sin(round)};
}

/// The same on a screen, which has no depth.
Vec3 DrawFlatDirection(Random& random, float degrees) {
  return AngleAxis(random.Float(-degrees, degrees), kForward) * kUp;
}

/// Between values that stand at even steps from 0 to 1.
template <class T>
T Sample(const std::vector<T>& values, float share) {
  // With three values, a share of 0.25 is place 0.5, halfway from the first to the second. At a
  // share of 1 the next index is held at the last. The list must not be empty, which Bind sees to.
  const float place = glm::clamp(share, 0.0f, 1.0f) * (values.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return glm::mix(values[before], values[std::min(before + 1, values.size() - 1)], place - before);
}

void ReadColors(Fields& fields, std::string_view name, std::vector<Vec4>& colors) {
  fields.With(name, [&](std::string_view text) {
    colors.clear();
    for (const std::string_view word : Words(text)) {
      Color color;
      Parse(word, color);
      colors.push_back(color.Rgba());
    }
  });
}

/// Draws the emitter of its node among the screens.
class ParticleGraphic : public Graphic {
 public:
  explicit ParticleGraphic(const Particles& particles) : m_particles(particles) {}

  void Paint(Painter& painter) const override {
    // Cards come with the emitter's transform already applied. Taking the node's own back out lets
    // particles that a moving node has left behind stay where they are.
    const Mat4 toLocal = glm::inverse(GetNode().WorldMatrix());
    painter.Use(m_particles.sprite);
    for (const Particles::Particle& particle : m_particles.Live()) {
      const Particles::Card card = m_particles.CardOf(particle, kNoRotation);
      std::array<std::uint32_t, 4> corners{};
      for (int i = 0; i < 4; ++i)
        corners[i] = painter.Vertex(toLocal * Vec4{card.corners[i], 1}, card.color, Particles::Card::kUvs[i]);
      painter.Quad(corners[0], corners[1], corners[2], corners[3]);
    }
  }

 private:
  const Particles& m_particles;
};

}  // namespace

// Restarts the emission of this node's emitters and of those below it. Particles already alive
// remain.
void Particles::Play() {
  for (Particles* emitter : Family()) emitter->Begin();
}

// Ends emission only; living particles last out their time.
void Particles::Stop() {
  for (Particles* emitter : Family()) emitter->m_emitting = false;
}

// Removes the living particles but leaves emission running.
void Particles::Clear() {
  for (Particles* emitter : Family()) emitter->m_births.clear();
}

std::vector<Particles*> Particles::Family() const {
  std::vector<Particles*> family;
  GetNode().Visit([&](Node& node) {
    for (const auto& component : node.Components()) {
      if (auto* emitter = dynamic_cast<Particles*>(component.get())) family.push_back(emitter);
    }
    return true;
  });
  return family;
}

std::vector<Particles::Particle> Particles::Live() const {
  const Mat4 matrix = GetNode().DrawMatrix();
  std::vector<Particle> live;
  live.reserve(m_births.size());
  // A local emitter carries its particles along with the node; otherwise each keeps the matrix of
  // its birth.
  for (const Birth& birth : m_births) live.push_back(Evaluate(birth, m_local ? matrix : birth.emitter));
  return live;
}

Particles::Card Particles::CardOf(const Particle& particle, Quat camera) const {
  constexpr float kEdgeOnBrightness = 0.7f;
  const bool tumbles = look == Look::Flake;
  // A flake turns freely about its own axis, while other looks face the camera and spin in its
  // plane.
  const Quat turn = tumbles ? AngleAxis(particle.angle, particle.axis) : camera * AngleAxis(particle.angle, kForward);
  const Vec3 right = turn * kRight * particle.size, down = turn * -kUp * particle.size * aspect;
  // 1 when seen face on and 0 edge on, so a tumbling flake dims to 0.7 of its colour and back. The
  // others stay at 1.
  const float facing = std::abs(glm::dot(turn * kForward, camera * kForward));

  Card card{.color = Color::From(particle.color.Rgba() * Vec4{Vec3{glm::mix(kEdgeOnBrightness, 1.0f, facing)}, 1})};
  for (int i = 0; i < 4; ++i) {
    card.corners[i] = particle.position + right * (Card::kUvs[i].x - 0.5f) + down * (Card::kUvs[i].y - 0.5f);
  }
  return card;
}

void Particles::Bind(Fields& fields) {
  fields("look", look, {"dot", "ring", "star", "flake", "cube", "ball"});
  fields("sprite", sprite);
  // Must follow `look`, which picks the default. Solids get a sprite too, as they need one on a
  // screen.
  if (!sprite) sprite = Assets::Load<Sprite>(kLookSprites[static_cast<int>(look)]);
  fields("aspect", aspect);
  fields("additive", additive);
  fields("autoPlay", m_autoPlay);
  fields("loop", m_loop);
  fields("prewarm", m_prewarm);
  fields("local", m_local);
  m_clock = fields.Get("realTime", false) ? Clock::Real : Clock::Game;
  fields("delay", m_delay);
  m_duration = std::max(fields.Get("duration", m_duration), kShortestRound);
  fields("rate", m_rate);
  fields("burst", m_burst);
  fields("life", m_lifetime);
  fields("speed", m_speed);
  fields("size", m_size);
  fields("spin", m_spin);
  fields("cone", m_cone);
  fields("box", m_box);
  fields("gravity", m_gravity);
  fields("drag", m_drag);
  fields("sway", m_sway);
  ReadColors(fields, "colors", m_colors);
  ReadColors(fields, "colorOverLife", m_colorOverLife);
  m_sizeOverLife = fields.Get<std::vector<float>>("sizeOverLife", m_sizeOverLife);
  m_alphaOverLife = fields.Get<std::vector<float>>("alphaOverLife", m_alphaOverLife);
  if (m_colors.empty() || m_colorOverLife.empty() || m_sizeOverLife.empty() || m_alphaOverLife.empty()) {
    fields.Source().Fail("a list of colours or factors cannot be empty");
  }
}

void Particles::OnEnable() {
  Roster<Particles>::Add(*this);
  m_random = Random(PerRun<EmitterSeeds>().random.Next());
  if (m_autoPlay) Begin();
}

void Particles::OnFirstFrame() {
  // Decides who draws the emitter: under a canvas the graphic added here does, and ParticleFrame
  // passes it over.
  m_onScreen = GetNode().GetAbove<Canvas>() != nullptr;
  if (m_onScreen) GetNode().Add<ParticleGraphic>(*this);
}

void Particles::OnDisable() {
  Roster<Particles>::Remove(*this);
  m_emitting = false;
  m_births.clear();
}

void Particles::Begin() {
  const bool warm = m_prewarm && !Playing();
  m_emitting = true;
  // A warm start lies one longest lifetime in the past and skips the delay. With lives of up to 3
  // seconds and a rate of 10, a looping emitter makes about 30 particles in its next update, as if
  // it had been running all along.
  m_start = warm ? m_now - std::max(m_lifetime.x, m_lifetime.y) : m_now + m_delay;
  m_burstsMade = m_streamedMade = 0;
  // Otherwise the first particles would be strewn along the way from where the node last emitted.
  m_lastOrigin.reset();
}

void Particles::OnLateFrame() {
  if (!Playing()) return;
  const float seconds = Time::Delta(m_clock);
  m_now += seconds;
  if (m_emitting) EmitDue(seconds);
  // After emitting, so that births already outlived, as a warm start makes them, go before they
  // are drawn. Whatever stays has an age below its lifetime, which therefore is above zero.
  std::erase_if(m_births, [&](const Birth& birth) { return m_now - birth.time >= birth.lifetime; });
}

void Particles::EmitDue(float seconds) {
  const Mat4 matrix = GetNode().DrawMatrix();
  const Vec3 origin = matrix[3], moved = origin - m_lastOrigin.value_or(origin);
  m_lastOrigin = origin;
  // A particle starts where the node was at its own moment, so a quick car leaves an even trail.
  const auto emit = [&](double sinceStart) {
    Birth birth{m_start + sinceStart, Draw(m_random, m_lifetime), m_random.Next(), matrix};
    // If the node moved 3 units in a frame of 0.03 seconds, a particle due 0.01 seconds ago starts
    // 1 unit back. The limit of 1 keeps older births from landing behind the previous origin, and
    // a frame of no length must not divide.
    if (seconds > 0)
      birth.emitter[3] -= Vec4{moved * std::min(1.0f, static_cast<float>(m_now - birth.time) / seconds), 0};
    if (m_births.size() < kMostParticles) m_births.push_back(birth);
  };
  const auto due = [&](double sinceStart) {
    // Before a delay has passed, the time since the start is negative and nothing is due. The end
    // is exclusive: one second at a rate of 10 gives particles at 0 to 0.9, ten in all.
    return sinceStart <= m_now - m_start && (m_loop || sinceStart < m_duration);
  };

  // Moments are computed from the count made, not summed up, so they do not drift and a long frame
  // catches up on all it missed.
  for (; m_burst > 0 && due(m_burstsMade * double{m_duration}); ++m_burstsMade) {
    for (int i = 0; i < m_burst; ++i) emit(m_burstsMade * double{m_duration});
  }
  for (; m_rate > 0 && due(m_streamedMade / double{m_rate}); ++m_streamedMade) emit(m_streamedMade / double{m_rate});
  // With no rate there is only the burst at the start, so emission ends as soon as that has been
  // made.
  if (!m_loop && m_now - m_start >= (m_rate > 0 ? m_duration : 0)) m_emitting = false;
}

Particles::Particle Particles::Evaluate(const Birth& birth, const Mat4& emitter) const {
  // The same seed replays the same draws on every call. Their order is part of a particle's look:
  // a draw added in between changes all that follow.
  Random random(birth.seed);
  const auto age = static_cast<float>(m_now - birth.time);
  const float share = age / birth.lifetime;
  const float scale = glm::length(emitter[1]);

  // How far a unit of speed, and a unit of acceleration, have carried it against the drag.
  const float coasted = m_drag > 0 ? (1 - std::exp(-m_drag * age)) / m_drag : age;
  // Zero drag takes the plain formulas, as the others would divide by it. With a drag of 2, one
  // second of unit acceleration carries the particle about 0.28 instead of 0.5.
  const float fallen = m_drag > 0 ? (age - coasted) / m_drag : age * age / 2;

  const Vec3 start = m_box * Vec3{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
  const Vec3 direction = m_onScreen ? DrawFlatDirection(random, m_cone) : DrawDirection(random, m_cone);
  const Vec3 flown = direction * Draw(random, m_speed) * coasted;
  const float phase = random.Float(0, kTurn), swung = phase + Draw(random, kSwayPace) * age;
  // The value at the starting phase is subtracted, so the sway is zero at birth and the particle
  // does not jump aside.
  const Vec3 sway = m_sway * Vec3{std::sin(swung) - std::sin(phase), 0, (std::cos(swung) - std::cos(phase)) / 2};

  Particle particle;
  // Sway and gravity are added after the emitter's matrix, so a tilted emitter still drops its
  // particles straight down; only its scale is applied to them.
  particle.position = Vec3{emitter * Vec4{start + flown, 1}} + (sway - kUp * m_gravity * fallen) * scale;
  particle.size = Draw(random, m_size) * Sample(m_sizeOverLife, share) * scale;
  particle.color = Color::From(random.Pick(m_colors) * Sample(m_colorOverLife, share));
  particle.color.a *= Sample(m_alphaOverLife, share);
  particle.axis = DrawDirection(random, 180);
  // These draws come last, so leaving them out without spin shifts none of the others.
  if (m_spin != Vec2{0}) {
    const float spun = Draw(random, m_spin) * age;
    particle.angle = glm::degrees(phase) + (random.Chance(0.5f) ? spun : -spun);
  }
  return particle;
}

}  // namespace Quarvel
