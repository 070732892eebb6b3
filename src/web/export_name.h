#pragma once
// A function of the module's C interface, exported under its own name.
#define TORVIK_EXPORT(name) extern "C" __attribute__((export_name(#name)))
