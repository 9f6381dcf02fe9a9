// Carries the precompiled headers of the core tests.
