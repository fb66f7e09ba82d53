#pragma once
// A look at a module file before the dynamic loader maps it: the loader maps every segment its
// program headers name, and touching a page past the end of the file kills the process.
#include <string>

namespace rt {

// Empty when the file is a native shared object whose segments all lie inside it; else why not.
std::string checkModuleImage(const std::string& path);

}  // namespace rt
