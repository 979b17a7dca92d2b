/*
 * Draws bursts and streams of particles as a function of time. Play fixes the seed, the clock and
 * the start, and Draw works out from the elapsed time which particles are alive. DrawParticle then
 * derives one particle's whole state from its number and age. Drawing changes nothing in the
 * emitter, so skipped frames do no harm.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/painter.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kPlainSize = 8;

void ReadRange(Binder& fields, std::string_view name, Particles::Range& range) {
  if (Vec2 ends; fields.Value(name, ends)) range = {ends.x, ends.y};
}

}  // namespace

void Particles::Bind(Binder& fields) {
  Graphic::Bind(fields);
  fields.Value("sprite", sprite);
  if (Color color; fields.Value("endTint", color)) endTint = color;
  fields.Value("burst", burst);
  fields.Value("rate", rate);
  fields.Value("duration", duration);
  fields.Value("prewarm", prewarm);
  fields.Value("autoplay", autoplay);
  fields.Value("area", area);
  fields.Read("gravity", [&](std::string_view text) {
    Parse(text, gravity);
    // A single number is a vertical pull only.
    if (Words(text).size() == 1) gravity.x = 0;
  });
  fields.Value("drag", drag);
  fields.Value("endScale", endScale);
  fields.Value("alignToMotion", alignToMotion);
  if (bool value = false; fields.Value("unscaled", value)) unscaled = value;
  // A pure burst appears at full strength unless the template gives a fadeIn, so this has to come
  // before that is read.
  if (rate <= 0) fadeIn = 0;
  fields.Value("fadeIn", fadeIn);
  fields.Value("fadeOut", fadeOut);
  ReadRange(fields, "life", life);
  ReadRange(fields, "speed", speed);
  ReadRange(fields, "angle", angle);
  ReadRange(fields, "particleSize", particleSize);
  ReadRange(fields, "spin", spin);

  if (life.min <= 0 || life.max < life.min) fields.Fail("'life' must be above zero, the shorter time first");
  // The most that can be alive at once: a burst of 100 with a rate of 50 and lives of up to 2
  // seconds makes 200.
  if (static_cast<float>(burst) + rate * life.max > kMostParticles)
    fields.Fail(fmt::format("would have more than {} particles in the air", kMostParticles));
}

void Particles::OnActivate() {
  if (autoplay) Play();
}

double Particles::Clock() const { return realTime ? Time::UnscaledNow() : Time::Now(); }

void Particles::Play() {
  started = true;
  // Settled once for each run, because `startedAt` only makes sense against the clock that it was
  // read from.
  realTime = unscaled ? *unscaled : GetNode().IsInCanvas();
  seed = Random::Looks().Bits();
  startedAt = Clock();
  emitsFor = duration > 0 ? duration : std::numeric_limits<double>::infinity();
  // With no stream, playing ends when the burst's longest life is over.
  if (rate <= 0) emitsFor = 0;
}

// The minimum keeps a late or repeated call from lengthening the emission.
void Particles::Stop() { emitsFor = std::min(emitsFor, Clock() - startedAt); }

bool Particles::IsPlaying() const { return started && IsActive() && Clock() - startedAt < emitsFor + life.max; }

void Particles::Draw(Painter& painter) const {
  if (!IsPlaying()) return;
  const double elapsed = Clock() - startedAt;
  // Burst particles take odd numbers and the stream even ones, so no two share their dice.
  if (elapsed < life.max)
    for (int i = 0; i < burst; ++i) DrawParticle(painter, 2 * i + 1, static_cast<float>(elapsed));
  if (rate <= 0) return;

  // The nth of the stream is born at n / rate; a prewarmed stream has been running since before the start.
  const double oldest = prewarm ? elapsed - life.max : std::max(0.0, elapsed - life.max);
  // Nothing is born after `emitsFor`, though what was born before it is still drawn.
  const auto last = static_cast<std::int64_t>(std::floor(std::min(elapsed, emitsFor) * rate));
  // At rate 10, with lives of up to 2 seconds and 5 elapsed, n runs from 30 to 50. Prewarmed at
  // 0.5 elapsed, it runs from -15 to 5.
  for (auto n = static_cast<std::int64_t>(std::ceil(oldest * rate)); n <= last; ++n)
    DrawParticle(painter, 2 * n, static_cast<float>(elapsed - static_cast<double>(n) / rate));
}

void Particles::DrawParticle(Painter& painter, std::int64_t number, float age) const {
  // The same number gives the same dice in every frame, which keeps a particle on its path. The
  // values must therefore be drawn in the same order each time.
  Random dice(Random(seed + static_cast<std::uint64_t>(number)).Bits());
  const float progress = age / life.At(dice.Value());
  // Draw goes by the longest life, so particles with a shorter one end here.
  if (progress >= 1) return;

  const Vec2 birthplace = area * (Vec2{dice.Value(), dice.Value()} - 0.5f);
  const Vec2 heading = Direction(angle.At(dice.Value()));
  const Vec2 launch = heading * speed.At(dice.Value());
  // The closed form of: acceleration = gravity - drag * velocity.
  const bool drags = drag > 0.01f;
  // `kept` is the share of launch speed left, `coasted` the seconds' worth of launch travelled,
  // and `fallen` the same for gravity. A drag of 0.5 at age 2 gives about 0.37, 1.26 and 1.47;
  // without drag they are 1, 2 and 2. Tiny drags count as none, as they would be divisors near
  // zero.
  const float kept = drags ? std::exp(-drag * age) : 1;
  const float coasted = drags ? (1 - kept) / drag : age;
  const float fallen = drags ? (age - coasted) / drag : age * age / 2;
  const Vec2 position = birthplace + launch * coasted + gravity * fallen;
  const Vec2 velocity = launch * kept + gravity * coasted;

  float rotation = 0;
  if (alignToMotion) {
    // A particle at rest has no direction of its own, so it keeps the one it was launched in.
    rotation = AngleOf(velocity == Vec2{0} ? heading : velocity);
  } else if (spin.min != 0 || spin.max != 0) {
    rotation = 360 * dice.Value();
    rotation += spin.At(dice.Value()) * age;
  }

  // Sizes refer to the longer side: a 64x32 sprite at size 16 is scaled by 0.25 to 16x8.
  const float ownSize = sprite ? std::max(sprite->size.x, sprite->size.y) : kPlainSize;
  const float size = (particleSize.max > 0 ? particleSize.At(dice.Value()) : ownSize) * Lerp(1.f, endScale, progress);
  Color color = endTint ? Lerp(tint, *endTint, progress) : tint;
  // A fade of zero never divides, since the comparison then fails. With fadeIn 0.15, a progress of
  // 0.075 halves the alpha. Where the two fades overlap, they multiply.
  if (progress < fadeIn) color.a *= progress / fadeIn;
  if (1 - progress < fadeOut) color.a *= (1 - progress) / fadeOut;

  const Affine place = Affine::From(position, rotation, Vec2{size / ownSize});
  if (sprite) return painter.DrawSprite(*sprite, place, color, additive);
  painter.DrawQuad(nullptr, CornersOf(Rect::Around(Vec2{0}, Vec2{ownSize}), {}, color, place), additive);
}

}  // namespace ember
