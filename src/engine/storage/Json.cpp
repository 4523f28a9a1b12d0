/*
 * Parses and prints JSON through nlohmann's ordered_json, and checks shapes for the templates in
 * the header. Parse lets the library build its own tree, which Import copies into Json values;
 * Dump goes the other way through Export. The readers whose names begin with As return the
 * alternative the value holds, or end in FailExpecting, which throws a Failure quoting the value.
 */
#include "engine/storage/Json.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/platform/Failure.h"

namespace keepward {
namespace {

using Library = nlohmann::ordered_json;

/// Far more than any save needs, and far less than would overflow the stack.
constexpr int kDeepestNesting = 64;

// Recursion goes as deep as the source, which Parse has already limited.
Json Import(const Library& source) {
  if (source.is_boolean()) return {source.get<bool>()};
  // Must come before the integer test, which unsigned numbers pass as well. 9223372036854775808 is
  // one more than a long long holds, so it becomes a double instead of turning negative.
  if (source.is_number_unsigned() && source.get<uint64_t>() > LLONG_MAX) {
    return {source.get<double>()};
  }
  if (source.is_number_integer()) return {source.get<long long>()};
  if (source.is_number()) return {source.get<double>()};
  if (source.is_string()) return {source.get<std::string>()};
  if (source.is_array()) {
    Json::List list;
    for (const Library& item : source) list.push_back(Import(item));
    return {std::move(list)};
  }
  if (source.is_object()) {
    Json::Members members;
    for (const auto& item : source.items()) members.emplace_back(item.key(), Import(item.value()));
    return {std::move(members)};
  }
  return {};
}

/// Turns a value into the JSON library's own, for writing.
struct Export {
  template <class Scalar>
  Library operator()(const Scalar& scalar) const {
    return Library(scalar);
  }
  Library operator()(const Json::List& list) const {
    Library array = Library::array();
    for (const Json& item : list) array.push_back(std::visit(*this, item.value));
    return array;
  }
  Library operator()(const Json::Members& members) const {
    Library object = Library::object();
    for (const auto& [name, item] : members) object[name] = std::visit(*this, item.value);
    return object;
  }
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
  bool tooDeep = false;
  // Returning false only makes the library drop what it has just read, so the flag has to carry
  // the verdict out to Parse.
  const auto watchDepth = [&](int depth, Library::parse_event_t, Library&) {
    tooDeep |= depth > kDeepestNesting;
    return !tooDeep;
  };
  const Library parsed = Library::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || parsed.is_discarded()) return std::nullopt;
  return Import(parsed);
}

std::string Json::Dump() const {
  // Text that is not valid UTF-8 gets replacement characters here, where the library's default
  // would throw.
  return std::visit(Export(), value).dump(-1, ' ', false, Library::error_handler_t::replace);
}

std::string Json::DumpReadable() const {
  // Anything but an object with members falls back to the single line of Dump, without a newline
  // at the end.
  const auto* members = std::get_if<Members>(&value);
  if (!members || members->empty()) return Dump();
  std::vector<std::string> lines;
  for (const auto& [name, item] : *members) {
    lines.push_back(fmt::format("  {}: {}", Json{name}.Dump(), item.Dump()));
  }
  return fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n"));
}

Json Json::FromFloat(float number) {
  // 0.1f should read "0.1" rather than "0.10000000149011612", as long as that leads back to it.
  const std::string digits = fmt::format("{}", number);
  // Digits "0.1" give the double 0.1, which narrows to 0.1f again, so the short form is kept. NaN
  // equals nothing, not even itself, and so goes on unchanged to be named by FromDouble.
  double tidy = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), tidy);
  return FromDouble(static_cast<float>(tidy) == number ? tidy : number);
}

Json Json::FromDouble(double number) {
  // JSON has no words for these.
  if (std::isnan(number)) return From("NaN");
  if (std::isinf(number)) return From(number > 0 ? "Infinity" : "-Infinity");
  return {number};
}

bool Json::AsBool() const {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  FailExpecting("true or false");
}

// A number held as a double is refused even if it is whole: 3 passes, 3.0 does not.
long long Json::AsInteger(long long min, long long max) const {
  const auto* number = std::get_if<long long>(&value);
  if (!number || *number < min || *number > max) FailExpecting("a whole number in range");
  return *number;
}

double Json::AsDouble() const {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  // The reverse is allowed, so a file may say 3 where a fraction is expected.
  if (const auto* number = std::get_if<long long>(&value)) return static_cast<double>(*number);
  if (*this == From("NaN")) return NAN;
  if (*this == From("Infinity")) return INFINITY;
  if (*this == From("-Infinity")) return -INFINITY;
  FailExpecting("a number");
}

const std::string& Json::AsText() const {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  FailExpecting("text");
}

const Json::List& Json::AsList() const {
  if (const auto* list = std::get_if<List>(&value)) return *list;
  FailExpecting("a list");
}

const Json::List& Json::AsList(size_t count) const {
  if (AsList().size() != count) FailExpecting(fmt::format("a list of {}", count));
  return AsList();
}

const Json::Members& Json::AsMembers() const {
  if (const auto* members = std::get_if<Members>(&value)) return *members;
  FailExpecting("an object");
}

void Json::FailExpecting(std::string_view wanted) const {
  // Cuts the quoted value to 60 characters, since it may be a whole document.
  throw Failure(fmt::format("expected {}, found {:.60}", wanted, Dump()));
}

}  // namespace keepward
