#pragma once

#include "engine/particles/particle_system.h"

/// The bursts that the board's effects are put together from. Lengths are in cells, and each goes
/// off `delay` seconds after its object has become active.
namespace Tarvo::Particles {

/// Adds a system on a new child of `parent`, drawn over the kitchen.
ParticleSystem& Add(SceneObject& parent, ParticleSettings settings);

/// Flour that a landing blows out from under a crate, to the left (-1) or to the right (1).
ParticleSettings Dust(float side);
/// One ring that widens to `diameter`.
ParticleSettings Ring(float diameter, Color color, float delay = 0);
ParticleSettings Stars(int count, float speed, float delay = 0);
ParticleSettings Sparkles(int count, float speed, float delay = 0);
ParticleSettings Streaks(int count, float speed, float delay = 0);
/// Things that are tossed up and fall.
ParticleSettings Confetti(int count, float delay = 0);
ParticleSettings Coins(int count, float delay = 0);
/// Arrows that rise round a crate.
ParticleSettings Rising(Color color, float delay = 0);
/// The fireball of a bomb, and what it leaves.
ParticleSettings Blast(float diameter);
ParticleSettings Smoke(int count);

}  // namespace Tarvo::Particles
