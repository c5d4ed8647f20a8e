#pragma once
// A node of a parsed save text, with the lenient reads the loaders rely on: a missing key
// or index gives a missing node, and a missing node reads as 0, false, "" or an empty list.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Fenwold {

class SaveNode {
public:
    SaveNode() = default;  // a missing node

    SaveNode operator[](std::string_view key) const;
    SaveNode operator[](size_t index) const;
    SaveNode operator[](int index) const { return (*this)[static_cast<size_t>(index < 0 ? SIZE_MAX : index)]; }

    size_t Count() const;  // children of a list or map; 0 otherwise
    bool Has(std::string_view key) const;

    std::int32_t AsInt() const;  // truncated toward zero, clamped to the 32-bit range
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
    friend std::optional<SaveNode> ParseSaveText(std::string_view, std::string*);
    using Json = nlohmann::ordered_json;
    SaveNode(std::shared_ptr<const Json> doc, const Json* at) : root(std::move(doc)), node(at) {}

    std::shared_ptr<const Json> root;  // keeps the parsed document alive
    const Json* node = nullptr;
};

// Parses a stored text. The empty text gives a none node; text that is not well-formed JSON
// gives nullopt, with the parser's reason in *error.
std::optional<SaveNode> ParseSaveText(std::string_view text, std::string* error = nullptr);

}  // namespace Fenwold
