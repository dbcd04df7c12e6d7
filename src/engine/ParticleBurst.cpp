/*
 * Draws a burst whose whole course is settled in the constructor, which reads the property list,
 * picks random starting values for the particles and runs one action that takes age_ from 0 to the
 * longest life. paint() changes nothing and works out place, size and opacity from age_.
 */
#include "engine/ParticleBurst.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/PropertyList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace engine {
namespace {

/// Drag and fade time are divided by, so zero is taken as this.
constexpr float nextToNothing = 0.001F;

Color parseColor(const std::string& text) {
    // Text without a leading # gives white. "#FF8000" is read as 0xFF8000, and the shifts and
    // narrowing casts leave 255, 128 and 0.
    const unsigned long rgb = text.starts_with('#') ? std::strtoul(text.c_str() + 1, nullptr, 16) : 0xFFFFFF;
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

} // namespace

ParticleBurst::ParticleBurst(const std::string& file) {
    const PropertyList list(assetFile(file));
    const auto count = static_cast<int>(list.number("count"));
    // An unreadable list has a count of 0 and ends here, before a picture is asked for.
    if (count <= 0) {
        return;
    }
    image_ = textures().get(list.text("picture")).image;
    gravity_ = list.number("gravity");
    drag_ = std::max(list.number("drag"), nextToNothing);
    endSize_ = list.number("endSize");
    fadeTime_ = std::max(list.number("fadeTime"), nextToNothing);

    std::minstd_rand generator(platform().random());
    const auto spread = [&](float reach) { return reach * std::uniform_real_distribution<float>(-1, 1)(generator); };
    // A life of 2 with a lifeSpread of 0.5 falls between 1.5 and 2.5; a missing spread key reads
    // as 0 and leaves the value exact.
    const auto vary = [&](const std::string& key) { return list.number(key) + spread(list.number(key + "Spread")); };
    const std::vector<std::string> colors = list.texts("colors");

    float longestLife = 0;
    particles_.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        // Up to 180 degrees either way covers the full circle.
        const Vec2 direction = Transform::of({}, spread(180)).xAxis;
        particles_[i] = {.velocity = direction * vary("speed"),
                         .life = vary("life"),
                         .size = vary("size"),
                         .spin = vary("spin"),
                         .color = colors.empty() ? white : parseColor(colors[i % colors.size()])};
        longestLife = std::max(longestLife, particles_[i].life);
    }
    run(Action().tween(Seconds(longestLife), [this, longestLife](float done) { age_ = longestLife * done; }));
}

void ParticleBurst::paint(const Canvas& canvas) {
    // The motion is solved for the burst's age rather than stepped, so it is the same at any frame rate.
    const float glide = -std::expm1(-drag_ * age_) / drag_;
    // The fall meets the same drag, so its speed levels off at gravity_ / drag_. With gravity 100,
    // drag 2 and age 1 it is about 28 units.
    const float fall = gravity_ * (age_ - glide) / drag_;
    for (const Particle& particle : particles_) {
        // Since age_ is not negative, a particle that gets past this has a positive life to divide
        // by.
        if (age_ >= particle.life) {
            continue;
        }
        const float size = std::lerp(particle.size, endSize_, age_ / particle.life);
        // With a fadeTime_ of 0.5 and 0.25 s left, the strength is 0.5. A life shorter than
        // fadeTime_ starts out partly faded.
        const float strength = std::min((particle.life - age_) / fadeTime_, 1.0F);
        canvas.draw({.image = image_,
                     .centre = particle.velocity * glide - Vec2{0, fall},
                     .size = {size, size},
                     .degrees = particle.spin * age_,
                     .tint = particle.color,
                     .opacity = static_cast<std::uint8_t>(strength * opaque)});
    }
}

} // namespace engine
