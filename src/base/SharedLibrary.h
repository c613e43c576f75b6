#pragma once

#include "base/Format.h"

#include <dlfcn.h>

namespace Orvex {

/// A library of the system that few runs need, and that would slow every start if it were linked. It stays loaded.
template <class Failure>
class SharedLibrary {
public:
    /// `package` is what to install when the file is missing.
    SharedLibrary(const char* fileName, const char* package)
        : _fileName(fileName), _package(package), _handle(::dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {}

    template <class Function>
    Function* Find(const char* name) const {
        void* function = _handle ? ::dlsym(_handle, name) : nullptr;
        if (!function) {
            throw Failure(Format("{} could not be loaded: install the package {}", _fileName, _package));
        }
        return reinterpret_cast<Function*>(function);
    }

private:
    const char* _fileName;
    const char* _package;
    void* _handle;
};

} // namespace Orvex
