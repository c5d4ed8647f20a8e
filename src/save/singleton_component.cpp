#include "save/singleton_component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Fenwold {

// The class name without its namespaces, as the log texts show it ("SoundManager").
std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const size_t lt = name.find('<');
    const size_t cut = name.rfind("::", lt == std::string::npos ? std::string::npos : lt);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace Fenwold
