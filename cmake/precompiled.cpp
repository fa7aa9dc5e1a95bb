// The precompiled header is made with this library's flags; it has no code of its own.
