/*
 * Holds the codes, names and layout tables that describe a save file's bytes. The enum values and
 * strings are part of the stored format, so changing one breaks the match with files already
 * written. The root tables are parallel: one index gives a member's name and what its list holds.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

/// The part of MS-NRBF, the published binary object format, that a save file can hold.
namespace airline::nrbf {

// The number 1 is stored as the bytes 01 00 00 00, which a big-endian machine would read as
// 16777216.
static_assert(std::endian::native == std::endian::little,
              "Numbers go to and from the stream as they lie in memory");

enum class Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

// The codes follow from the order, 0 to 7, so a new entry in the middle would shift those after
// it.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class ArrayShape : std::uint8_t { Single = 0, Rectangular = 2, SingleOffset = 3, RectangularOffset = 5 };

/// What a list holds. The two kinds of number have the format's own codes.
enum class Element : std::uint8_t { Int32 = 8, Single = 11, String = 18 };

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

/// A text's length is stored seven bits to the byte; the eighth says that more follow.
inline constexpr int kLengthBits = 7;
// A length of 300 is 2 * 128 + 44 and takes two bytes: 0xAC, which is 44 with this bit set, then
// 0x02.
inline constexpr std::uint8_t kLengthContinues = 0x80;

inline constexpr std::string_view kLibrary =
    "SaveSystem, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kRootClass = "SaveSystem.PlayerSaveFile+DataPlayer";
// The element's TypeName goes between this and kListClassEnd, as in List`1[[System.Int32, mscorlib
// and so on.
inline constexpr std::string_view kListClassStart = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view kListClassEnd =
    ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

inline constexpr std::array<std::string_view, 6> kRootMembers = {"_intName", "_int",        "_floatName",
                                                                 "_float",   "_stringName", "_string"};
// Has to keep the order of kRootMembers: index 2 is _floatName, a list of strings, and index 3 is
// _float, a list of singles.
inline constexpr std::array<Element, 6> kRootElements = {Element::String, Element::Int32,  Element::String,
                                                         Element::Single, Element::String, Element::String};
inline constexpr std::array<std::string_view, 3> kListMembers = {"_items", "_size", "_version"};

constexpr std::string_view TypeName(Element element) {
    if (element == Element::String) return "System.String";
    return element == Element::Int32 ? "System.Int32" : "System.Single";
}

}  // namespace airline::nrbf
