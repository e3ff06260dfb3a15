// Particles, in the world or on a canvas. Lengths are in the node's own units;
// a Vec2 range is [least, most].
#pragma once

#include <deque>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace Platform {

struct ParticleSettings {
    std::vector<Sprite> sprites;  // Each particle picks one of each.
    std::vector<Color> colors;
    float duration = 1;  // Of one round of emission.
    bool loop = false;
    bool playOnShow = true;  // Starts afresh whenever the node becomes active.
    int burst = 0;           // At the start of each round.
    float rate = 0;          // A second.
    int maxParticles = 200;
    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 size{1};        // Width.
    float endScale = 1;  // Of the size, at the end of a life.
    float direction = 90;
    float spread = 360;
    float radius = 0;  // Particles start within this circle,
    Vec2 area{0};      // and within this box.
    float gravity = 0;
    float drag = 0;
    Vec2 rotation{0};
    Vec2 spin{0};
    float fadeIn = 0;  // As parts of a life.
    float fadeOut = 0.3f;
    bool worldSpace = false;  // Particles stay behind when the node moves.
    bool additive = false;
};

struct Particle {
    Vec2 position{0};  // See WorldPosition.
    Vec2 velocity{0};
    float lifetime = 1;
    float remaining = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color;
    Sprite sprite;
};

class ParticleSystem final : public Drawable {
public:
    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }
    float Duration() const { return _settings.duration; }

    // Starts a round, unless one is running.
    void Play();
    // Ends the emission; particles live out their time.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    void Restart();
    void Emit(int count);
    bool IsPlaying() const { return _emitting; }
    bool HasParticles() const { return !_particles.empty(); }

    std::vector<Particle>& Particles() { return _particles; }
    Vec2 WorldPosition(const Particle& particle) const;
    void SetWorldPosition(Particle& particle, Vec2 world) const;

    void Paint(Painter& painter) override;

private:
    void Load(const Json& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Advance(float seconds);
    void RunEmission(float seconds);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstDue = false;
    float _time = 0;
    float _owed = 0;
};

// A fading ribbon along the way its node has come.
class Trail final : public Drawable {
public:
    void Clear() { _points.clear(); }
    void Paint(Painter& painter) override;

private:
    struct Point {
        Vec2 world;
        double time;
    };

    void Load(const Json& properties) override;
    void OnDisable() override { Clear(); }
    void LateUpdate() override;

    std::deque<Point> _points;
    float _seconds = 0.3f;
    float _width = 0.2f;
};

}  // namespace Platform
