/*
 * Describes the particle bursts that the effects are put together from, and attaches them to the
 * scene. Each description starts from a plain burst, often by way of a shared base for things that
 * fly outwards or things that are tossed up, and then overwrites what differs. Later assignments
 * win, so a value in a base holds only where the specific burst leaves it alone. The functions
 * return settings by value and touch no scene object; `Add` alone does that.
 */
#include "content/effects/particles.h"

#include "content/theme/art.h"
#include "content/theme/palette.h"
#include "content/theme/world_builder.h"

namespace Tarvo::Particles {
namespace {

ParticleSettings Burst(std::string_view sprite, int count, float delay) {
    ParticleSettings burst;
    burst.duration = delay + 0.1F;
    burst.maxParticles = count;
    burst.bursts = {{delay, count}};
    burst.sprites = {Art(sprite)};
    return burst;
}

/// Flies off from the rim of a crate, which stays readable, slows down and shrinks away.
ParticleSettings Scatter(std::string_view sprite, int count, float speed, float delay) {
    // Starts 0.42 cells from the middle, near the edge of a crate one cell wide. A speed of 10
    // spreads the particles between 5.5 and 10, and the drag soon brakes them.
    ParticleSettings scatter = Burst(sprite, count, delay);
    scatter.shape = {.kind = ParticleShape::Kind::Ring, .radius = 0.42F};
    scatter.speed = {speed * 0.55F, speed};
    scatter.drag = 5;
    scatter.lifetime = {0.35F, 0.55F};
    scatter.sizeOverLife = {{0, 0.6F}, {0.2F, 1}, {1, 0, Ease::InQuad}};
    return scatter;
}

// Thrown within 45 degrees of straight up, then pulled down by the gravity. Pieces keep their full
// size for 70% of their life and shrink away in the rest.
ParticleSettings Toss(std::string_view sprite, int count, float delay) {
    ParticleSettings toss = Burst(sprite, count, delay);
    toss.shape.radius = 0.3F;
    toss.direction = {45, 135};
    toss.speed = {4, 8};
    toss.gravity = 14;
    toss.drag = 1.5F;
    toss.lifetime = {0.55F, 0.8F};
    toss.sizeOverLife = {{0.7F, 1}, {1, 0}};
    return toss;
}

}  // namespace

// Each system gets a child of its own, so several can share a parent and are switched together
// with it. The settings are moved in; later changes go through the returned system.
ParticleSystem& Add(SceneObject& parent, ParticleSettings settings) {
    auto& system = parent.AddChild("Particles").Add<ParticleSystem>(std::move(settings));
    system.sortingLayer = WorldLayer::OVER_UNITS;
    system.sortingOrder = 1;
    return system;
}

// `side` places the source at the lower left or right corner of the crate and picks the angles, 0
// to 40 for the right and 140 to 180 for the left.
ParticleSettings Dust(float side) {
    ParticleSettings dust = Burst("particle_puff", 4, 0);
    dust.shape.position = {side * 0.42F, -0.42F, 0};
    // `Between` is needed because a braced list cannot be an operand of `?:`.
    dust.direction = side > 0 ? Between(0, 40) : Between(140, 180);
    dust.speed = {1, 3.4F};
    dust.drag = 7;
    dust.size = {0.22F, 0.38F};
    dust.rotation = {0, 360};
    dust.lifetime = {0.26F, 0.4F};
    dust.colors = {Palette::CREAM};
    dust.sizeOverLife = {{0, 0.5F}, {0.3F, 1, Ease::OutQuad}, {1, 0.4F}};
    dust.alphaOverLife = {{0.4F, 0.9F}, {1, 0}};
    return dust;
}

// Starts at 0.45 of `diameter`, so a ring of 2 opens at 0.9 cells. It has faded out entirely by
// the time it reaches full width.
ParticleSettings Ring(float diameter, Color color, float delay) {
    ParticleSettings ring = Burst("particle_ring", 1, delay);
    ring.size = diameter;
    ring.lifetime = 0.3F;
    ring.colors = {color};
    ring.sizeOverLife = {{0, 0.45F}, {1, 1, Ease::OutCubic}};
    ring.alphaOverLife = {{0, 0.9F}, {1, 0}};
    return ring;
}

ParticleSettings Stars(int count, float speed, float delay) {
    ParticleSettings stars = Scatter("particle_star", count, speed, delay);
    stars.size = {0.2F, 0.36F};
    stars.rotation = {0, 360};
    stars.spin = {-300, 300};
    // Yellow is listed twice to give it a double share among the stars.
    stars.colors = {Palette::YELLOW, Palette::YELLOW, Palette::ORANGE, Colors::WHITE};
    return stars;
}

ParticleSettings Sparkles(int count, float speed, float delay) {
    ParticleSettings sparkles = Scatter("particle_sparkle", count, speed, delay);
    sparkles.size = {0.2F, 0.38F};
    sparkles.colors = {Colors::WHITE, Palette::CREAM, Palette::YELLOW};
    return sparkles;
}

// Turned along their flight, with a quarter turn added for the picture. Lifetimes are shorter than
// the base's, as these are the fastest pieces.
ParticleSettings Streaks(int count, float speed, float delay) {
    ParticleSettings streaks = Scatter("particle_streak", count, speed, delay);
    streaks.size = {0.07F, 0.11F};
    streaks.lifetime = {0.22F, 0.32F};
    streaks.alignToVelocity = true;
    streaks.rotation = 90;
    streaks.colors = {Colors::WHITE, Palette::YELLOW};
    return streaks;
}

ParticleSettings Confetti(int count, float delay) {
    ParticleSettings confetti = Toss("particle_confetti", count, delay);
    confetti.size = {0.1F, 0.16F};
    confetti.rotation = {0, 360};
    confetti.spin = {-600, 600};
    confetti.colors = {Palette::RED, Palette::YELLOW, Palette::GREEN, Palette::BLUE, Palette::PINK};
    return confetti;
}

// Sets no colours, so the coin's picture is not given a tint here.
ParticleSettings Coins(int count, float delay) {
    ParticleSettings coins = Toss("coin", count, delay);
    coins.size = {0.3F, 0.42F};
    return coins;
}

// Three waves of four, 0.12 seconds apart. The base gets the last wave's delay and the total of
// 12, so that its duration and cap cover all three; its single burst is then replaced. With no
// delay they start at 0, 0.12 and 0.24 in a system that runs for 0.34.
ParticleSettings Rising(Color color, float delay) {
    constexpr int PER_WAVE = 4;
    ParticleSettings arrows = Burst("icon_up", 3 * PER_WAVE, delay + 0.24F);
    arrows.bursts = {{delay, PER_WAVE}, {delay + 0.12F, PER_WAVE}, {delay + 0.24F, PER_WAVE}};
    arrows.shape = {
        .kind = ParticleShape::Kind::Box, .position = {0, -0.2F, 0}, .size = {1.2F, 0.6F}};
    arrows.direction = 90;
    arrows.speed = {1.8F, 3.2F};
    arrows.size = {0.26F, 0.42F};
    arrows.lifetime = 0.45F;
    arrows.colors = {color, Colors::WHITE};
    // Fades in first, so that arrows do not pop up in front of the crate.
    arrows.alphaOverLife = {{0, 0}, {0.15F, 1}, {0.6F, 1}, {1, 0}};
    return arrows;
}

// Reaches `diameter` after about 0.12 seconds and swells on to 1.1 times that, so 2.5 ends at
// 2.75. It stays opaque for the first half of its life.
ParticleSettings Blast(float diameter) {
    ParticleSettings blast = Burst("particle_blast", 1, 0);
    blast.size = diameter;
    blast.rotation = {0, 360};
    blast.lifetime = 0.34F;
    blast.sizeOverLife = {{0, 0.4F}, {0.35F, 1, Ease::OutCubic}, {1, 1.1F}};
    blast.alphaOverLife = {{0.5F, 1}, {1, 0}};
    return blast;
}

ParticleSettings Smoke(int count) {
    ParticleSettings smoke = Scatter("particle_puff", count, 3.5F, 0);
    smoke.size = {0.45F, 0.75F};
    smoke.rotation = {0, 360};
    // Negative, so the puffs drift upwards, where the tossed pieces with their positive gravity
    // fall.
    smoke.gravity = -2;
    smoke.lifetime = {0.45F, 0.7F};
    smoke.colors = {Palette::CREAM, Palette::FADED_INK, Colors::WHITE};
    return smoke;
}

}  // namespace Tarvo::Particles
