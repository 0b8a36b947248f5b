/*
 * Tests the reader and writer of the binary save format against sample files, streams built by
 * hand and damaged bytes. Records are compared through Listing, which turns their keys and values
 * into one line of text, so streams that are laid out differently can still count as equal. Bytes
 * builds raw pieces, List wraps them as a list object and HandMade joins them into a whole stream
 * with chosen keys and values. The rule behind the last tests is that Read either gives a usable
 * record or throws FormatError.
 */
#include <random>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "app/save/nrbf/Format.h"
#include "app/save/nrbf/Nrbf.h"
#include "engine/io/Files.h"

namespace airline::nrbf {
namespace {

using SaveSystem::DataPlayer;
using SaveSystem::SharedText;

std::string Sample(std::string_view name) {
    return engine::ReadFile(fmt::format("fixtures/saves/{}.sav", name));
}

std::string Encode(const DataPlayer& record) {
    std::string bytes;
    Write(record, [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

// Follows the values and takes the key at the same index, so a missing key throws. A null text is
// written without quotes, which keeps it apart from an empty one.
std::string Listing(const DataPlayer& record) {
    std::string text;
    for (std::size_t i = 0; i < record._int.size(); ++i)
        text += fmt::format("{}={};", *record._intName.at(i), record._int[i]);
    for (std::size_t i = 0; i < record._float.size(); ++i)
        text += fmt::format("{}={}f;", *record._floatName.at(i), record._float[i]);
    for (std::size_t i = 0; i < record._string.size(); ++i) {
        const SharedText& value = record._string[i];
        text += fmt::format("{}={};", *record._stringName.at(i), value ? "'" + *value + "'" : "null");
    }
    return text;
}

/// Bytes of a stream: numbers as they are, texts with their length in front.
std::string Bytes(auto... values) {
    // The length takes one byte, which the format allows for texts of up to 127 bytes. An int
    // takes four bytes in the machine's order.
    std::string bytes;
    const auto put = [&]<class T>(T value) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            bytes.append(1, static_cast<char>(std::string_view(value).size())).append(value);
        } else {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
    };
    (put(values), ...);
    return bytes;
}

// Gives the size first, then the storage as a record in place, then a version of 0. The storage
// may hold more than `size` items.
std::string List(int id, Element element, const std::string& items, int size) {
    const std::string name = fmt::format("{}{}]]", kListClassStart, TypeName(element));
    return Bytes(Record::SystemClassWithMembers, id, name, 3, "_size", "_items", "_version", size) + items +
           Bytes(0);
}

/// A stream in the forms that the samples lack: no member types, members in another order, objects inline,
/// a general array, a late library, and a reference to a text that comes last.
std::string HandMade(const std::string& keys, const std::string& values, int keyCount = 2,
                     int valueCount = 2) {
    // Points ahead to array 30, which comes after the root object and is empty.
    const std::string noTexts = Bytes(Record::MemberReference, 30);
    // The root's six members follow in the order named here. The values, object 4, borrow the
    // class layout of object 3, and both name lists for numbers are object 5. List 6 stores a 77
    // but has size 0, so the number must not turn up in the record.
    return Bytes(Record::SerializedStreamHeader, 1, -1, 1, 0, Record::BinaryLibrary, 2, kLibrary) +
           Bytes(Record::ClassWithMembers, 1, kRootClass, 6, "_stringName", "_string", "_intName", "_int",
                 "_floatName", "_float", 2) +
           List(3, Element::String, keys, keyCount) + Bytes(Record::ClassWithId, 4, 3, valueCount) + values +
           Bytes(0) + List(5, Element::String, noTexts, 0) +
           List(6, Element::Int32, Bytes(Record::ArraySinglePrimitive, 31, 1, Element::Int32, 77), 0) +
           Bytes(Record::MemberReference, 5) +
           List(8, Element::Single,
                Bytes(Record::BinaryArray, 32, ArrayShape::Single, 1, 0, BinaryType::Primitive,
                      Element::Single),
                0) +
           Bytes(Record::BinaryLibrary, 40, "Other", Record::ArraySingleString, 30, 0) +
           Bytes(Record::BinaryObjectString, 50, "late", Record::MessageEnd);
}

// Two different texts under one id. They are fine as array items, but a reference to 9 could mean
// either.
const std::string kTwoKeysWithOneId = Bytes(Record::ArraySingleString, 20, 2, Record::BinaryObjectString, 9,
                                            "a", Record::BinaryObjectString, 9, "b");

// One reference and a run of 1,999,999,999 nulls fill an array of two billion in a few bytes. The
// list uses only its first items, so a reader must not set aside room for the rest.
std::string ValueThenNulls(int reference) {
    constexpr int kHuge = 2'000'000'000;
    return Bytes(Record::ArraySingleString, 21, kHuge, Record::MemberReference, reference,
                 Record::ObjectNullMultiple, kHuge - 1);
}

TEST(Nrbf, ReadsAndRewritesTheFilesOfAnotherSerializer) {
    const std::pair<const char*, const char*> samples[] = {
        {"empty", ""},
        {"settings",
         "lang_index=2;system_measure=1;theme=0;relaxing_mode=1;game_offset=-300;VolumeMusic=0.35f;Volume=1f;"
         R"(zoom=-2.5f;play_time='125';game_camera='{"x":1.0,"y":2.5,"z":-3.0}';)"},
        {"shared-strings",
         "id=7;id=0.5f;id='São Paulo – Київ – 東京 🛫';copy='São Paulo – Київ – 東京 "
         "🛫';missing=null;blank='';clé='id';last=null;"},
    };
    // The second check compares content, not bytes: the writer may number or order objects in its
    // own way. In the last sample one text is both key and value, and null, empty and non-ASCII
    // texts have to stay distinct.
    for (const auto& [name, listing] : samples) {
        const DataPlayer record = Read(Sample(name));
        EXPECT_EQ(Listing(record), listing);
        EXPECT_EQ(Listing(Read(Encode(record))), listing);
    }
}

TEST(Nrbf, DescribesTheClassesByteForByteAsAnotherSerializerDoes) {
    const std::string theirs = Sample("settings");
    // Finds the record type followed by the id 9, where the class descriptions end and the data
    // begins. Only the part before it is compared.
    const std::size_t firstArray = theirs.find(Bytes(Record::ArraySingleString, 9));
    ASSERT_NE(firstArray, std::string::npos);
    EXPECT_EQ(Encode(Read(theirs)).substr(0, firstArray), theirs.substr(0, firstArray));
}

TEST(Nrbf, KeepsTextsOnBothSidesOfEveryLengthLimit) {
    DataPlayer record;
    // The length in front of a text has 7 bits to a byte: 127 fits in one, 128 needs two, 16384
    // three and 1 << 21 four.
    for (const std::size_t length : {127, 128, 4095, 4096, 16383, 16384, 1 << 21}) {
        record._stringName.push_back(std::make_shared<std::string>(std::to_string(length)));
        record._string.push_back(std::make_shared<std::string>(length, 'x'));
    }
    // Compared by hand, since EXPECT_EQ would print megabytes on a failure.
    EXPECT_TRUE(Listing(Read(Encode(record))) == Listing(record));
}

TEST(Nrbf, ReadsTheRarerForms) {
    // Text 50 is the last record, so the reference can be resolved only once the whole stream is
    // read.
    EXPECT_EQ(Listing(Read(HandMade(kTwoKeysWithOneId, ValueThenNulls(50)))), "a='late';b=null;");
}

TEST(Nrbf, RefusesWhatIsNotTheRecord) {
    const std::string values = ValueThenNulls(50);
    std::string foreign = Sample("empty");
    // Swaps one letter for another, so the lengths still fit and only the name is wrong.
    foreign[foreign.find("DataPlayer")] = 'X';
    // The counts differ in what they break: 2 keys with 1 value do not pair up, and 3 keys exceed
    // a storage of 2. A billion keys do fit array 21, but its second item is null. The last array
    // claims far more numbers than the stream has bytes.
    const std::pair<std::string, const char*> cases[] = {
        {foreign, "foreign class"},
        {HandMade(kTwoKeysWithOneId, ValueThenNulls(51)), "leads nowhere"},
        {HandMade(kTwoKeysWithOneId, ValueThenNulls(9)), "more than one text"},
        {HandMade(Bytes(Record::MemberReference, 1), values), "wrong kind"},
        {HandMade(kTwoKeysWithOneId, values, 2, 1), "pair up"},
        {HandMade(kTwoKeysWithOneId, values, 3, 3), "longer than its storage"},
        {HandMade(Bytes(Record::MemberReference, 21), values, 1'000'000'000, 1'000'000'000),
         "key is missing"},
        {HandMade(Bytes(Record::ArraySinglePrimitive, 20, 2'000'000'000, Element::Int32), values),
         "too early"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { Read(entry.first); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr(entry.second)));
    }
}

TEST(Nrbf, DamagedBytesAreReadOrRefused) {
    // A fixed seed makes a failure repeatable.
    std::mt19937 random(3);
    for (const std::string& whole :
         {Sample("shared-strings"), HandMade(kTwoKeysWithOneId, ValueThenNulls(50))}) {
        // Cuts the stream at each length, from nothing to one byte short, where only the end mark
        // is missing.
        for (std::size_t length = 0; length < whole.size(); ++length)
            EXPECT_THROW(Read(whole.substr(0, length)), FormatError);
        for (int round = 0; round < 10'000; ++round) {
            std::string bytes = whole;
            // Small values are the likeliest to pass for a record type or an id.
            for (int i = 0; i <= round % 3; ++i)
                bytes[random() % bytes.size()] = static_cast<char>(random() % (round % 2 ? 256 : 24));
            try {
                // Listing uses the keys and values that Read let through. Any exception but
                // FormatError, such as one from a missing key, fails the test.
                Listing(Read(bytes));
            } catch (const FormatError&) {
            }
        }
    }
}

}  // namespace
}  // namespace airline::nrbf
