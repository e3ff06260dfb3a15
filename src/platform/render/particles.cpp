/*
 * Simulates and paints bursts and streams of particles, and the ribbon that a moving node leaves
 * behind. Playing only sets flags; Update then moves the living particles and emits new ones, and
 * Paint works out fading and size from each one's age. Positions are in world or node units
 * depending on `worldSpace`, so Emit, Advance, Paint and the position accessors must all agree on
 * that setting. The trail stores world points in LateUpdate and rebuilds its ribbon from them at
 * every Paint.
 */
#include "platform/render/particles.h"

#include "platform/render/painter.h"
#include "platform/render/sprite_json.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

namespace Platform {
namespace {

float Between(Vec2 range) {
    return Random::Cosmetic().Range(range.x, range.y);
}

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// An empty list gives a default value; for sprites that is one that Paint skips.
template <class T>
T PickOne(const std::vector<T>& choices) {
    return choices.empty() ? T() : choices[Random::Cosmetic().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void ParticleSystem::Load(const Json& properties) {
    Drawable::Load(properties);
    const auto read = [&properties](std::string_view key, auto& value) { ReadProperty(properties, key, value); };
    // The single sprite is set first, so that a list under "sprites" can take its place.
    _settings.sprites = {Sprite::Named(PropertyOr<std::string>(properties, "sprite", "UI/Sparkle"))};
    read("sprites", _settings.sprites);
    read("colors", _settings.colors);
    read("duration", _settings.duration);
    read("loop", _settings.loop);
    read("playOnShow", _settings.playOnShow);
    read("burst", _settings.burst);
    read("rate", _settings.rate);
    read("maxParticles", _settings.maxParticles);
    read("lifetime", _settings.lifetime);
    read("speed", _settings.speed);
    read("size", _settings.size);
    read("endScale", _settings.endScale);
    read("direction", _settings.direction);
    read("spread", _settings.spread);
    read("radius", _settings.radius);
    read("area", _settings.area);
    read("gravity", _settings.gravity);
    read("drag", _settings.drag);
    read("rotation", _settings.rotation);
    read("spin", _settings.spin);
    read("fadeIn", _settings.fadeIn);
    read("fadeOut", _settings.fadeOut);
    read("worldSpace", _settings.worldSpace);
    read("additive", _settings.additive);
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnShow) Restart();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (_emitting) return;
    // The burst waits for the next update, so that the caller may still move the node or change the settings.
    _emitting = _burstDue = true;
    // Clearing the owed fraction too keeps a round from starting with part of a particle left by
    // the one before.
    _time = _owed = 0;
}

void ParticleSystem::Restart() {
    // Stop has to come first, because Play does nothing while a round is running.
    Stop();
    Clear();
    Play();
}

void ParticleSystem::Emit(int count) {
    // With 190 alive and a limit of 200, a call for 25 makes 10. If the limit was lowered below
    // the number alive, the count is negative and the loop does not run.
    count = std::min(count, _settings.maxParticles - static_cast<int>(_particles.size()));
    for (; count > 0; --count) {
        Particle& particle = _particles.emplace_back();
        particle.position = Heading(Between({0, 360}));
        // The square root spreads particles evenly over the disc: half the radius holds a quarter
        // of the area, and gets the quarter of draws below 0.25.
        particle.position *= _settings.radius * std::sqrt(Between({0, 1}));
        particle.position += _settings.area * Vec2{Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})};
        if (_settings.worldSpace) particle.position = GetNode().TransformPoint(particle.position);
        // The spread is centred on the direction: 90 with a spread of 60 gives 60 to 120 degrees.
        particle.velocity = Heading(_settings.direction + _settings.spread * Between({-0.5f, 0.5f}));
        particle.velocity *= Between(_settings.speed);
        // The lower limit keeps Paint from dividing by a lifetime of zero.
        particle.lifetime = particle.remaining = std::max(Between(_settings.lifetime), 0.001f);
        particle.size = Between(_settings.size);
        particle.rotation = Between(_settings.rotation);
        particle.spin = Between(_settings.spin);
        particle.color = PickOne(_settings.colors);
        particle.sprite = PickOne(_settings.sprites);
    }
}

Vec2 ParticleSystem::WorldPosition(const Particle& particle) const {
    return _settings.worldSpace ? particle.position : GetNode().TransformPoint(particle.position);
}

// The inverse of WorldPosition, so that callers need not know which space the particles are kept
// in.
void ParticleSystem::SetWorldPosition(Particle& particle, Vec2 world) const {
    particle.position = _settings.worldSpace ? world : GetNode().InverseTransformPoint(world);
}

void ParticleSystem::Update() {
    // Moving comes before emission, so a new particle is first painted where it was born.
    if (!_particles.empty()) Advance(Time::Delta());
    if (_emitting) RunEmission(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    // Speeds stay in the node's units even when positions are in the world's, so the node's scale
    // is applied here.
    const Vec2 step = (_settings.worldSpace ? GetNode().WorldScale() : Vec2(1)) * seconds;
    // Exponential, so the damping does not depend on the frame rate: a drag of 2 leaves 0.37 of
    // the speed after half a second, in one step or in two.
    const float damping = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.remaining -= seconds;
        particle.velocity.y -= _settings.gravity * seconds;
        particle.velocity *= damping;
        particle.position += particle.velocity * step;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.remaining <= 0; });
}

void ParticleSystem::RunEmission(float seconds) {
    if (std::exchange(_burstDue, false)) Emit(_settings.burst);
    // Fractions carry over: a rate of 30 at 60 frames a second owes 0.5 a frame, and emits one
    // every second frame. Particles refused by the limit are not owed again.
    _owed += _settings.rate * seconds;
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
    _time += seconds;
    if (_time < _settings.duration) return;
    _time = 0;
    // A looping system goes straight into its next round with a new burst. With a duration of zero
    // and no loop, a round is a single update.
    _emitting = _burstDue = _settings.loop;
}

void ParticleSystem::Paint(Painter& painter) {
    painter.SetAdditive(_settings.additive);
    // The painter takes the node's units, so world positions are brought back into them.
    const Affine toLocal = _settings.worldSpace ? GetNode().LocalToWorld().Inverse() : Affine();
    for (const Particle& particle : _particles) {
        if (!particle.sprite) continue;
        const float age = 1 - particle.remaining / particle.lifetime;
        Color color = particle.color * GetColor();
        // A fade of zero never passes the test, so nothing is divided by zero. A fadeOut of 0.3
        // leaves half the alpha at age 0.85.
        if (age < _settings.fadeIn) color.a *= age / _settings.fadeIn;
        if (1 - age < _settings.fadeOut) color.a *= (1 - age) / _settings.fadeOut;
        const float width = particle.size * Lerp(1.f, _settings.endScale, age);
        // The size is a width, and the height follows the sprite's shape: 200 by 100 at width 1 is
        // drawn 1 by 0.5.
        const Vec2 size = particle.sprite.Size() * (width / particle.sprite.Size().x);
        painter.Draw(particle.sprite, Rect::Around(Vec2(0), size),
                     Affine::From(toLocal.Apply(particle.position), particle.rotation, Vec2(1)), color);
    }
}

void Trail::Load(const Json& properties) {
    Drawable::Load(properties);
    ReadProperty(properties, "seconds", _seconds);
    ReadProperty(properties, "width", _width);
}

void Trail::LateUpdate() {
    while (!_points.empty() && Time::Now() - _points.front().time >= _seconds) _points.pop_front();
    const Vec2 here = GetNode().Position();
    // A node at rest adds no points, so its ribbon shrinks away as the old ones expire.
    if (_points.empty() || _points.back().world != here) _points.push_back({here, Time::Now()});
}

void Trail::Paint(Painter& painter) {
    // The middle column of the glow, which gives the ribbon soft sides.
    const Sprite glow = Sprite::Named("UI/Glow");
    const Affine toLocal = GetNode().LocalToWorld().Inverse();
    PaintVertex left, right;
    for (size_t i = 0; i < _points.size(); ++i) {
        // The direction runs from the point before to the point after; at either end the point
        // itself stands in for its lacking neighbour.
        const Vec2 along = toLocal.Apply(_points[std::min(i + 1, _points.size() - 1)].world) -
                           toLocal.Apply(_points[i > 0 ? i - 1 : 0].world);
        const float freshness = 1 - InverseLerp(0, _seconds, static_cast<float>(Time::Now() - _points[i].time));
        // At right angles to the path and half the ribbon's width long: (3, 4) with a width of
        // 0.2, still fresh, gives (-0.08, 0.06), of length 0.1. The lower limit covers a lone
        // point, whose direction is zero.
        const Vec2 side = Vec2(-along.y, along.x) * (_width * freshness / std::max(2 * glm::length(along), 1e-6f));
        const Vec2 middle = toLocal.Apply(_points[i].world);
        const Color color = GetColor().WithAlpha(Alpha() * freshness);
        // Starts with the edge left by the previous point, and goes round the piece so that its
        // sides do not cross. The first point has no such edge and only sets it.
        const PaintVertex corners[]{left, right, {middle - side, {0.5f, 0}, color}, {middle + side, {0.5f, 1}, color}};
        if (i > 0) painter.DrawPolygon(glow, corners, Vec2(_width));
        right = corners[2];
        left = corners[3];
    }
}

REGISTER_COMPONENT(ParticleSystem);
REGISTER_COMPONENT(Trail);

}  // namespace Platform
