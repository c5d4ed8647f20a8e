#pragma once
// A node of a parsed save text, with the lenient reads the loaders rely on: a missing key
// or index gives a missing node, and a missing node reads as 0, false, "" or an empty list.

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/outcome.h"

namespace Fenwold {

class SaveNode {
public:
    SaveNode() = default;  // a missing node

    SaveNode operator[](std::string_view key) const;
    SaveNode operator[](size_t index) const;
    SaveNode operator[](int index) const {
        return (*this)[static_cast<size_t>(index < 0 ? SIZE_MAX : index)];
    }

    size_t Count() const;  // children of a list or map; 0 otherwise
    bool Has(std::string_view key) const;

    std::int32_t AsInt() const;  // truncated toward zero, clamped to the 32-bit range
    // A number that is not finite or lies outside the float range reads as 0, with a warning
    // naming the text's save id and the key, so that the next save writes a sound value.
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;
    // The node itself for a list, and an empty list for a missing node or null; any other
    // value throws SaveTextError, because a loader cannot go on with it.
    SaveNode AsList() const;
    // The node itself for a map; a missing node otherwise.
    SaveNode AsMap() const;
    std::vector<std::pair<std::string, SaveNode>> Entries() const;  // map entries, text order

    bool IsNone() const { return !node || node->is_null(); }
    bool IsList() const { return node && node->is_array(); }
    bool IsMap() const { return node && node->is_object(); }

private:
    friend Outcome<SaveNode> ParseSaveText(std::string_view, std::string_view);
    using Json = nlohmann::ordered_json;
    struct Document {
        Json json;
        std::string source;  // the save id, for warnings
    };
    SaveNode(std::shared_ptr<const Document> doc, const Json* at)
        : root(std::move(doc)), node(at) {}
    // Where this node sits in its text, as "a.b[2].c"; only for messages.
    std::string Path() const;

    std::shared_ptr<const Document> root;  // keeps the parsed document alive
    const Json* node = nullptr;
};

// No record of the game nests deeper than a few levels; a deeper text is refused before it
// is parsed, because reading and printing a tree recurse.
inline constexpr int kMaxSaveTextDepth = 32;
// Whether a JSON text nests lists and maps deeper than limit; counted without parsing.
bool NestsDeeperThan(std::string_view text, int limit);

// Parses a stored text. The empty text gives a none node; text that is not well-formed JSON,
// or nests deeper than kMaxSaveTextDepth, gives the reason. source names the text (its save
// id) in warnings about its values.
Outcome<SaveNode> ParseSaveText(std::string_view text, std::string_view source = {});

}  // namespace Fenwold
