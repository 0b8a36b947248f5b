/*
 * Reads a save stream from front to back in one pass and sorts its objects into the tables of a
 * Graph. Parser::Parse checks the header and then takes records up to the end record; ReadObject
 * picks the reader for each, and ReadMember calls it again for an object that lies inside another.
 * Class layouts and library names are remembered as they come, because later records name them by
 * id alone. References between objects are kept as plain ids, so an object may be referred to
 * before it appears. Input that breaks a rule ends in a FormatError.
 */
#include "app/save/nrbf/Graph.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/io/JsonCursor.h"

namespace airline::nrbf {
namespace {

// At seven bits a byte, a length has at most five bytes.
constexpr int kLongestLengthBits = 35;
/// An array inside a list inside the root.
constexpr int kDeepestNesting = 2;
// Int32 and Single, the two types that ReadNumbers lets through, both take four bytes.
constexpr std::size_t kNumberSize = 4;

/// A class record's description of its members, which later records of the class refer to.
struct Layout {
    // The members are kept in the order of the file, while `slot` is the place in kRootMembers or
    // kListMembers where the value belongs.
    struct Member {
        std::size_t slot = 0;
        bool isNumber = false;
        /// Stored as four bytes with no record around them.
        bool isBare = false;
    };

    std::optional<Element> element;
    std::vector<Member> members;
};

// Tells the root (no element) from a list (the type of its entries). The type name ends at the
// first comma or bracket, so after the prefix both "X, library]" and "X]" give X.
std::optional<Element> ElementOfClass(std::string_view name) {
    if (name == kRootClass) return std::nullopt;
    Require(name.starts_with(kListClassStart), "The file holds an object of a foreign class");
    // What follows the comma is the standard library's version, which differs from writer to writer.
    name.remove_prefix(kListClassStart.size());
    // An element may stand in kRootElements more than once; the first match will do, since just
    // its value is returned.
    const auto* found = std::ranges::find(kRootElements, name.substr(0, name.find_first_of(",]")), TypeName);
    Require(found != kRootElements.end(), "The file holds a list of a foreign class");
    return *found;
}

// Good for one stream: Parse may be called just on an expiring Parser, as it moves the graph out.
class Parser {
public:
    explicit Parser(std::string_view bytes) : rest_(bytes) {}

    Graph Parse() && {
        // Taken without TakeRecord, because a library may not come before the header.
        Require(Take<Record>() == Record::SerializedStreamHeader, "This is not a save file");
        graph_.rootId = Take<Id>();
        // The header's id is not used, but its bytes must be passed over to reach the version.
        Take<Id>();
        // The order matters: && reads the major version first, as it lies in the file.
        Require(Take<std::int32_t>() == kMajorVersion && Take<std::int32_t>() == kMinorVersion,
                "This is not a save file");
        for (Record record = TakeRecord(); record != Record::MessageEnd; record = TakeRecord())
            ReadObject(record, 0);
        return std::move(graph_);
    }

private:
    // All reading ends up here. The count is checked before anything is cut off, and the result is
    // a view of the input, so a huge claimed length fails without any memory being set aside for
    // it.
    std::string_view TakeBytes(std::size_t count) {
        Require(count <= rest_.size(), "The file ends too early");
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T Take() {
        // Fields are not aligned, hence the copy. It keeps the machine's byte order, which must be
        // little-endian like the format's. An enum may come out with a value that has no name, so
        // the switches on Record need their default.
        T value;
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::int32_t TakeCount() {
        const auto count = Take<std::int32_t>();
        Require(count >= 0, "A length is negative");
        return count;
    }

    // The lowest seven bits come first, and a set top bit means that another byte follows. The
    // bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
    std::string_view TakeText() {
        // The fifth byte is shifted by 28 and can reach past 32 bits, so a narrower type would
        // drop bits and let a wrong length through.
        std::uint64_t length = 0;
        for (int shift = 0; shift < kLongestLengthBits; shift += kLengthBits) {
            const auto byte = Take<std::uint8_t>();
            length |= static_cast<std::uint64_t>(byte & ~kLengthContinues) << shift;
            if (byte < kLengthContinues) return TakeBytes(length);
        }
        throw FormatError("A text's length has no end");
    }

    /// A library may be declared in front of any record.
    Record TakeRecord() {
        auto record = Take<Record>();
        for (; record == Record::BinaryLibrary; record = Take<Record>()) {
            const auto id = Take<Id>();
            // A library id that comes again replaces the earlier name, whereas Add refuses a
            // repeated object id.
            libraries_[id] = TakeText();
        }
        return record;
    }

    // Returns the object's id, so that ReadMember can treat an object in place just like a
    // reference to one. The root is at depth 0, its list at 1 and the list's array at 2; the limit
    // also bounds the recursion.
    Id ReadObject(Record record, int depth) {
        Require(depth <= kDeepestNesting, "Objects are nested too deeply");
        const auto id = Take<Id>();
        switch (record) {
            case Record::ClassWithId:
                // The second id is that of an earlier object which brought the layout along, so
                // that object must already have been met.
                ReadInstance(id, Resolve(layouts_, Take<Id>()), depth);
                break;
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes:
                // The layout is stored before the members are read, so objects nested in this one
                // can already refer to it.
                ReadInstance(id, Add(layouts_, id, ReadLayout(record)), depth);
                break;
            case Record::BinaryObjectString:
                ReadText(id);
                break;
            case Record::BinaryArray:
                ReadGeneralArray(id);
                break;
            case Record::ArraySingleString:
                ReadTexts(id, TakeCount());
                break;
            case Record::ArraySinglePrimitive:
                ReadNumbers(id, TakeCount());
                break;
            default:
                // A null in place of a member ends up here too, so a list or its storage cannot be
                // left out.
                throw FormatError("The file holds a record that has no place there");
        }
        return id;
    }

    // Ids must differ within one table; the tables are not compared with each other.
    template <class T>
    static const T& Add(std::unordered_map<Id, T>& table, Id id, T object) {
        const auto [entry, isNew] = table.emplace(id, std::move(object));
        Require(isNew, "Two objects have the same id");
        return entry->second;
    }

    Layout ReadLayout(Record record) {
        Layout layout{.element = ElementOfClass(TakeText())};
        const auto names = layout.element ? std::span<const std::string_view>(kListMembers) : kRootMembers;
        Require(TakeCount() == std::ssize(names), "A class has the wrong number of members");
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Members may come in any order. An unknown name gives a slot equal to names.size().
            // As the count is right and no slot may repeat, each member is there exactly once.
            const std::size_t slot = std::ranges::find(names, TakeText()) - names.begin();
            Require(
                slot < names.size() && std::ranges::count(layout.members, slot, &Layout::Member::slot) == 0,
                "A class has the wrong members");
            // Slot 0 of a list refers to its storage and the others are numbers; the root has
            // references only. Without type information, numbers are taken to be bare.
            const bool isNumber = layout.element && slot > 0;
            layout.members.push_back({slot, isNumber, isNumber});
        }
        // The type bytes of all members come first, then the extra details of each in the same
        // order, which ReadMemberType takes one by one.
        if (record == Record::SystemClassWithMembersAndTypes || record == Record::ClassWithMembersAndTypes) {
            const std::string_view types = TakeBytes(names.size());
            for (std::size_t i = 0; i < names.size(); ++i)
                ReadMemberType(layout.members[i], static_cast<BinaryType>(types[i]));
        }
        if (record == Record::ClassWithMembers || record == Record::ClassWithMembersAndTypes) {
            const std::string_view library = Resolve(libraries_, Take<Id>());
            // Just the part before the comma counts: "A, 1" and "A, 2" are the same library. A
            // list's library is not compared, but its id must still be known.
            Require(layout.element ||
                        library.substr(0, library.find(',')) == kLibrary.substr(0, kLibrary.find(',')),
                    "The file was written by another program");
        }
        return layout;
    }

    // Takes exactly the details that belong to the type; one too few or too many would shift
    // everything after them. A number declared as something other than Primitive is not bare and
    // must come in a record of its own.
    void ReadMemberType(Layout::Member& member, BinaryType type) {
        Require(type <= BinaryType::PrimitiveArray, "A member has an unknown type");
        member.isBare = type == BinaryType::Primitive;
        if (member.isBare)
            Require(member.isNumber && Take<Element>() == Element::Int32, "A member has the wrong type");
        if (type == BinaryType::PrimitiveArray) Take<Element>();
        if (type == BinaryType::SystemClass || type == BinaryType::Class) TakeText();
        if (type == BinaryType::Class) Take<Id>();
    }

    // Nested objects can add to layouts_ while `layout` points into it. That is fine because an
    // unordered_map does not move its elements when it grows.
    void ReadInstance(Id id, const Layout& layout, int depth) {
        Graph::Instance instance{.element = layout.element};
        for (const Layout::Member& member : layout.members)
            instance.members[member.slot] = ReadMember(member, depth);
        Add(layout.element ? graph_.lists : graph_.roots, id, instance);
    }

    std::int32_t ReadMember(const Layout::Member& member, int depth) {
        if (member.isNumber) {
            // A wrapped number has its record type and element type in front; after those, both
            // forms end in the same four bytes.
            Require(member.isBare ||
                        (TakeRecord() == Record::MemberPrimitiveTyped && Take<Element>() == Element::Int32),
                    "A member has the wrong type");
            return Take<std::int32_t>();
        }
        const Record record = TakeRecord();
        return record == Record::MemberReference ? Take<Id>() : ReadObject(record, depth + 1);
    }

    // The text is also returned, so an array entry keeps its own text even when the id turns out
    // to be shared.
    SaveSystem::SharedText ReadText(Id id) {
        // The records' JSON is read where it lies when it has room behind it.
        auto text = std::make_shared<const std::string>(engine::PaddedJson(TakeText()));
        const auto [entry, isNew] = graph_.texts.emplace(id, text);
        if (!isNew) entry->second = nullptr;
        return text;
    }

    // The long form of an array. Once its shape is found to be one plain row from 0, the rest is
    // read like the short forms.
    void ReadGeneralArray(Id id) {
        const auto shape = Take<ArrayShape>();
        const bool hasOffset = shape == ArrayShape::SingleOffset || shape == ArrayShape::RectangularOffset;
        Require((hasOffset || shape == ArrayShape::Single || shape == ArrayShape::Rectangular) &&
                    TakeCount() == 1,
                "An array has more than one dimension");
        const std::int32_t length = TakeCount();
        // Lower bounds are in the file just for the shapes with an offset, so they may be read for
        // no others.
        Require(!hasOffset || TakeCount() == 0, "An array does not start at 0");
        const auto type = Take<BinaryType>();
        Require(type == BinaryType::Primitive || type == BinaryType::String, "An array has the wrong type");
        type == BinaryType::String ? ReadTexts(id, length) : ReadNumbers(id, length);
    }

    void ReadNumbers(Id id, std::int32_t length) {
        const auto element = Take<Element>();
        Require(element == Element::Int32 || element == Element::Single, "An array has the wrong type");
        // Three numbers are a view of 12 bytes; nothing is copied until the Reader fills its
        // vectors.
        Add(graph_.arrays, id, {element, length, TakeBytes(length * kNumberSize)});
    }

    // Keeps the texts with their index and skips nulls. A text, a run of three nulls and a text
    // make length 5 with entries at 0 and 4.
    void ReadTexts(Id id, std::int32_t length) {
        Graph::Array array{Element::String, length};
        for (std::int32_t index = 0; index < length;) {
            std::int32_t count = 1;
            switch (TakeRecord()) {
                case Record::BinaryObjectString:
                    array.texts.push_back({index, ReadText(Take<Id>())});
                    break;
                case Record::MemberReference:
                    array.texts.push_back({index, nullptr, Take<Id>()});
                    break;
                case Record::ObjectNull:
                    break;
                case Record::ObjectNullMultiple256:
                    count = Take<std::uint8_t>();
                    break;
                case Record::ObjectNullMultiple:
                    count = TakeCount();
                    break;
                default:
                    throw FormatError("An array of texts holds something else");
            }
            // Compared with what is left, because index + count could overflow.
            Require(count <= length - index, "An array holds more than its length");
            index += count;
        }
        Add(graph_.arrays, id, std::move(array));
    }

    std::string_view rest_;
    Graph graph_;
    std::unordered_map<Id, Layout> layouts_;
    std::unordered_map<Id, std::string_view> libraries_;
};

}  // namespace

Graph Parse(std::string_view bytes) {
    return Parser(bytes).Parse();
}

}  // namespace airline::nrbf
