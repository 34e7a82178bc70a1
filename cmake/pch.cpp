// The library that makes the precompiled header the others reuse (BV_PCH).
