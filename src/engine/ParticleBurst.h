#pragma once

#include "engine/Node.h"
#include "engine/View.h"

#include <string>
#include <vector>

namespace engine {

/// Particles that fly apart once from the node's position, as a packaged property list describes them:
///
/// - `picture`, tinted in turn with the "#rrggbb" texts of the array `colors`; `count` particles in all
/// - `life` in seconds, the last `fadeTime` of which they fade
/// - `speed` in units per second in any direction, lost by `drag` per second, and `gravity` downwards
/// - `size` at the start and `endSize`, in units
/// - `lifeSpread`, `speedSpread`, `sizeSpread` and `spinSpread` (degrees per second): random, plus or minus
///
/// A file that cannot be read gives no particles.
class ParticleBurst final : public Node {
public:
    explicit ParticleBurst(const std::string& file);

private:
    struct Particle {
        Vec2 velocity;
        float life = 0;
        float size = 0;
        float spin = 0;
        Color color;
    };

    void paint(const Canvas& canvas) override;

    std::shared_ptr<Image> image_;
    std::vector<Particle> particles_;
    float gravity_ = 0;
    float drag_ = 0;
    float endSize_ = 0;
    float fadeTime_ = 0;
    float age_ = 0;
};

} // namespace engine
