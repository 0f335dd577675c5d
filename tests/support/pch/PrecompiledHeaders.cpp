// Compiled only to make the test executables' shared precompiled header.
