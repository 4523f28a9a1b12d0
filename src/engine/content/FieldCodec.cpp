/*
 * Converts content nodes into the values of fields, with one `ReadField` overload for each type of
 * value. Vectors are read part by part through `ReadAs`, and types made of several numbers build
 * on them. Kind and format errors are thrown by the node, so they carry its place.
 */
#include "engine/content/FieldCodec.h"

#include "engine/platform/Failure.h"

namespace keepward {
namespace {

// A single number fills every part, so 2 read as a `Vec3` gives (2, 2, 2). A list has to have
// exactly as many items as the vector has parts.
template <class Vector>
void ReadVector(Vector& value, const ContentNode& node) {
  for (int i = 0; i < Vector::length(); ++i) {
    const ContentNode& part = node.IsScalar() ? node : ItemsOf(node, Vector::length())[i];
    value[i] = ReadAs<typename Vector::value_type>(part);
  }
}

}  // namespace

// The overloads in this file make no use of the reader, but share its parameter so that all fields
// can be read by the same call.
void ReadField(bool& value, const ContentNode& node, const ContentReader&) {
  value = node.AsBool();
}
void ReadField(float& value, const ContentNode& node, const ContentReader&) {
  value = node.AsFloat();
}
void ReadField(double& value, const ContentNode& node, const ContentReader&) {
  value = node.AsDouble();
}
void ReadField(std::string& value, const ContentNode& node, const ContentReader&) {
  value = node.AsText();
}
void ReadField(Vec2& value, const ContentNode& node, const ContentReader&) {
  ReadVector(value, node);
}
void ReadField(Vec2Int& value, const ContentNode& node, const ContentReader&) {
  ReadVector(value, node);
}
void ReadField(Vec3& value, const ContentNode& node, const ContentReader&) {
  ReadVector(value, node);
}
void ReadField(Vec4& value, const ContentNode& node, const ContentReader&) {
  ReadVector(value, node);
}

void ReadField(Rect& value, const ContentNode& node, const ContentReader&) {
  const auto sides = ReadAs<Vec4>(node);
  // The list [1, 2, 3, 4] becomes the pairs (1, 2) and (3, 4).
  value = {{sides.x, sides.y}, {sides.z, sides.w}};
}

void ReadField(Color& value, const ContentNode& node, const ContentReader&) {
  if (node.IsList()) {
    // A list needs all four channels; three are refused.
    const auto channels = ReadAs<Vec4>(node);
    value = {channels.x, channels.y, channels.z, channels.w};
  } else if (const auto parsed = Color::Parse(node.text)) {
    value = *parsed;
  } else {
    // The quotes matter: after a space, YAML takes # as the start of a comment, and the field
    // would hold nothing.
    node.FailExpecting("a colour in quotes, such as \"#2b2233\"");
  }
}

void ReadField(Layer& value, const ContentNode& node, const ContentReader&) {
  // Gives the node's place to an exception from the constructor that has none.
  CheckAt(node.location, [&] { value = Layer(node.AsText()); });
}

void ReadField(LayerMask& value, const ContentNode& node, const ContentReader&) {
  // Starts from the default, which "all" leaves in place. Otherwise the bits are cleared and
  // gathered from the list: layers with the bits 4 and 8 give 12, and an empty list or an empty
  // field gives 0. Any other single word fails, as a list is expected.
  value = {};
  if (node.text == "all") return;
  value.bits = 0;
  for (const ContentNode& name : node.AsList()) value.bits |= ReadAs<Layer>(name).Bit();
}

void FailOnUnknownField(const ContentNode& entry, const std::type_info& type,
                        const std::vector<std::string_view>& known) {
  entry.Fail(fmt::format("{} has no field '{}'; it has: {}", ShortTypeName(type), entry.key,
                         fmt::join(known, ", ")));
}

void FailOnUnknownEnumerator(const ContentNode& node, const std::type_info& type,
                             const std::vector<std::string_view>& known) {
  node.FailExpecting(fmt::format("a {} ({})", ShortTypeName(type), fmt::join(known, ", ")));
}

// Stricter than `AsList`, since a field with nothing in it is refused as well. The reference is to
// the node's own items and lives no longer than they do.
const std::vector<ContentNode>& ItemsOf(const ContentNode& node, size_t count) {
  if (!node.IsList() || node.items.size() != count) {
    node.FailExpecting(fmt::format("a list of {}", count));
  }
  return node.items;
}

}  // namespace keepward
