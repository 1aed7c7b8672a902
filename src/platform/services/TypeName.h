#pragma once

#include <string>
#include <typeinfo>

// The readable C++ name of a type ("GameManager"), for log texts.
std::string demangledTypeName(const std::type_info& type);

template <class T>
std::string typeNameOf() {
    return demangledTypeName(typeid(T));
}
