// Anchors the plain tests' precompiled header: the object library that builds it needs a source.
