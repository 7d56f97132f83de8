// Included before every source file of the WebAssembly build, in every
// layer (web.cmake): the C++ library of Debian's Emscripten 3.1.6 predates
// std::bit_cast, which the number core uses to read a double's bits; its
// compiler has the built-in that later libraries implement it with. With a
// library that has it, this adds nothing.
#pragma once

#include <bit>
#include <type_traits>

#if defined(__cplusplus) && !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept
{
    return __builtin_bit_cast(To, from);
}
} // namespace std
#endif
