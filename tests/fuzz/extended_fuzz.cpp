// The software extended type against the x87 unit on any operands: the
// input is an operation (one byte) and two extended values (ten bytes each,
// as they lie in memory, the integer bit set as the x87 makes it). Every
// operation of Extended, computed in software (this target links the core
// built with KALVEDO_SOFTWARE_EXTENDED), must give the x87's bits, or its
// fault.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "tests/core/x87_reference.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using kalvedo::Float80;
namespace x87 = kalvedo::x87;

constexpr std::size_t kValueBytes = 10;
constexpr std::size_t kInputBytes = 1 + 2 * kValueBytes;

// The encoding the x87 would make of these bytes: the integer bit set
// exactly for the exponents other than 0.
Float80 Operand(const std::uint8_t* bytes)
{
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signExponent, bytes + sizeof significand, sizeof signExponent);
    if ((signExponent & Float80::kMaxExponent) == 0)
        significand &= ~Float80::kIntegerBit;
    else
        significand |= Float80::kIntegerBit;
    return Float80::FromBits(signExponent, significand);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kalvedo::SetUpFloatingPoint();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kInputBytes)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), kInputBytes);
    const auto op = static_cast<x87::Op>(data[0] % static_cast<int>(x87::Op::Count));
    const Float80 a = Operand(data + 1);
    const Float80 b = Operand(data + 1 + kValueBytes);
    const x87::Outcome hardware = x87::OnX87(op, a, b);
    const x87::Outcome software = x87::InSoftware(op, a, b);
    if (!(hardware == software)) {
        const std::string report = kalvedo::testing::HexText(a) + " " + x87::OpName(op) + " " +
                                   kalvedo::testing::HexText(b) + ": x87 " + x87::Describe(hardware) +
                                   ", software " + x87::Describe(software);
        std::fprintf(stderr, "%s\n", report.c_str());
    }
    kalvedo::fuzz::Check(hardware == software, "the software type gives the x87's bits and faults", input);
    return 0;
}
