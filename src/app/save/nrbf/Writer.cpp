/*
 * Writes a save record as a stream of records, gathering bytes in a buffer and handing them to the
 * sink. Ids are given out by position, so the root can refer to lists, and lists to arrays, that
 * are written later. Put sends each value to a PutOne overload by its type: scalars as raw bytes,
 * texts with a length in front. The buffer goes out before each long text and once at the end.
 */
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "app/save/nrbf/Format.h"
#include "app/save/nrbf/Nrbf.h"

namespace airline::nrbf {
namespace {

using SaveSystem::SharedText;

constexpr std::int32_t kNoHeaders = -1;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kListCount = kRootMembers.size();
constexpr std::int32_t kFirstListId = 3;
// With six lists, the lists have ids 3 to 8, the arrays 9 to 14 and the texts 15 upwards, so the
// ranges never meet.
constexpr std::int32_t kFirstArrayId = kFirstListId + kListCount;
constexpr std::int32_t kFirstTextId = kFirstArrayId + kListCount;
constexpr std::size_t kLongText = 4096;

std::string ListClass(Element element) {
    return fmt::format("{}{}{}", kListClassStart, TypeName(element), kListClassEnd);
}

// Lengths are signed 32-bit numbers in the stream, so a larger size throws instead of wrapping
// round.
std::int32_t Count(std::size_t size) {
    if (!std::in_range<std::int32_t>(size)) throw FormatError("The save is too large for its format");
    return static_cast<std::int32_t>(size);
}

/// Lays the record out breadth first: the root, its six lists, then their six arrays.
class Writer {
public:
    explicit Writer(const Sink& sink) : sink_(sink) {}

    void Write(const SaveSystem::DataPlayer& record) {
        // Visits the vectors with their index. The order must be that of kRootMembers and
        // kRootElements, and the one in which Read takes its pairs.
        const auto eachList = [&](const auto& visit) {
            std::int32_t index = 0;
            std::apply([&](const auto&... lists) { (visit(index++, lists), ...); },
                       std::tie(record._intName, record._int, record._floatName, record._float,
                                record._stringName, record._string));
        };
        Put(Record::SerializedStreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
        Put(Record::BinaryLibrary, kLibraryId, kLibrary);
        WriteRoot();
        eachList([&](std::int32_t index, const auto& list) { WriteList(index, Count(list.size())); });
        eachList([&](std::int32_t index, const auto& list) { WriteArray(index, list); });
        Put(Record::MessageEnd);
        sink_(pending_);
    }

private:
    void WriteRoot() {
        Put(Record::ClassWithMembersAndTypes, kRootId, kRootClass, kListCount);
        for (const std::string_view name : kRootMembers) Put(name);
        // All the type bytes go first, then the class name of each list in the same order.
        for (std::int32_t i = 0; i < kListCount; ++i) Put(BinaryType::SystemClass);
        for (const Element element : kRootElements) Put(std::string_view(ListClass(element)));
        Put(kLibraryId);
        for (std::int32_t i = 0; i < kListCount; ++i) Put(Record::MemberReference, kFirstListId + i);
    }

    void WriteList(std::int32_t index, std::int32_t size) {
        const Element element = kRootElements[index];
        // The list at index 0 holds texts and has written out the layout, so later lists of texts
        // just name its id. Lists of numbers bring their own.
        if (element == Element::String && index > 0) {
            Put(Record::ClassWithId, kFirstListId + index, kFirstListId);
        } else {
            Put(Record::SystemClassWithMembersAndTypes, kFirstListId + index,
                std::string_view(ListClass(element)), Count(kListMembers.size()));
            for (const std::string_view name : kListMembers) Put(name);
            const bool holdsTexts = element == Element::String;
            Put(holdsTexts ? BinaryType::StringArray : BinaryType::PrimitiveArray, BinaryType::Primitive,
                BinaryType::Primitive);
            // An array of numbers names its element type here, between the type bytes and the
            // details of the two numbers; an array of texts has no such detail.
            if (!holdsTexts) Put(element);
            Put(Element::Int32, Element::Int32);
        }
        // The change counter is that of a list which got its entries one by one.
        Put(Record::MemberReference, kFirstArrayId + index, size, size);
    }

    void WriteArray(std::int32_t index, const std::vector<SharedText>& texts) {
        Put(Record::ArraySingleString, kFirstArrayId + index, Count(texts.size()));
        for (const SharedText& text : texts) {
            // A null takes its place in the array but uses up no id.
            text ? Put(Record::BinaryObjectString, nextTextId_++, std::string_view(*text))
                 : Put(Record::ObjectNull);
        }
    }

    template <class Number>
    void WriteArray(std::int32_t index, const std::vector<Number>& numbers) {
        Put(Record::ArraySinglePrimitive, kFirstArrayId + index, Count(numbers.size()), kRootElements[index]);
        for (const Number number : numbers) Put(number);
    }

    void Put(auto... values) { (PutOne(values), ...); }

    // Writes as many bytes as the argument's type has: four for a std::int32_t. Sizes therefore go
    // through Count first, and a std::string must be passed as a view, or this overload would take
    // it.
    void PutOne(auto scalar) { pending_.append(reinterpret_cast<const char*>(&scalar), sizeof scalar); }

    // Puts seven bits of the length in each byte, lowest first. For 300, the first byte is 0xAC,
    // 300 >> 7 leaves 2, and 0x02 ends it.
    void PutOne(std::string_view text) {
        std::int32_t length = Count(text.size());
        for (; length >= kLengthContinues; length >>= kLengthBits)
            PutOne(static_cast<std::uint8_t>(length | kLengthContinues));
        PutOne(static_cast<std::uint8_t>(length));
        if (text.size() < kLongText) {
            pending_ += text;
            return;
        }
        // What is pending, the text's length included, must go out before the text. The sink has
        // to be done with the piece when it returns, as the buffer is then cleared.
        sink_(pending_);
        pending_.clear();
        sink_(text);
    }

    // Held by reference, so the sink must outlive the Writer.
    const Sink& sink_;
    std::string pending_;
    std::int32_t nextTextId_ = kFirstTextId;
};

}  // namespace

void Write(const SaveSystem::DataPlayer& record, const Sink& sink) {
    Writer(sink).Write(record);
}

}  // namespace airline::nrbf
