// The pattern compiler, the node kinds' matching rules and the registry of compiled patterns.
#include "pattern_matcher.hpp"

#include <algorithm>
#include <cstring>
#include <forward_list>

namespace korvalin {
namespace {

struct PatternEntry {
  std::uint16_t index;
  std::unique_ptr<PatternNode> tree;
};

// Newest first, as lookups walk from the head and take the first equal index.
std::forward_list<PatternEntry> registry;
std::uint16_t compiledCount = 0;

constexpr std::size_t kMaxLiteralLength = 100;
constexpr std::int32_t kAnyCharacter = 255;

// Reads a pattern text left to right with one character of look-ahead. Each grammar rule is one
// function; the first error stops the compilation.
class PatternCompiler {
 public:
  explicit PatternCompiler(std::string_view pattern) : text_(pattern) {}

  std::unique_ptr<PatternNode> Compile() {
    if (AtEnd()) return Fail(kAnyCharacter);
    return Sequence();
  }
  [[nodiscard]] std::int32_t Error() const { return error_; }

 private:
  [[nodiscard]] bool AtEnd() const { return AtTextEnd(text_.substr(pos_)); }
  [[nodiscard]] unsigned char Current() const { return AtEnd() ? 0 : static_cast<unsigned char>(text_[pos_]); }
  unsigned char Take() {
    const unsigned char c = Current();
    ++pos_;
    return c;
  }
  // The error value is 256 times the 1-based position plus the code of the expected character.
  std::unique_ptr<PatternNode> Fail(std::int32_t expected) {
    if (error_ == 0) error_ = 256 * static_cast<std::int32_t>(pos_ + 1) + expected;
    return nullptr;
  }

  // Items up to a ")" or the end; several items become right-nested sequences in written order.
  std::unique_ptr<PatternNode> Sequence() {
    auto first = Item();
    if (!first || AtEnd() || Current() == ')') return first;
    auto rest = Sequence();
    if (!rest) return nullptr;
    return std::make_unique<SequenceNode>(std::move(first), std::move(rest));
  }

  // One atom and at most one quantifier; a second quantifier starts the next item.
  std::unique_ptr<PatternNode> Item() {
    auto atom = Atom();
    if (!atom) return nullptr;
    switch (Current()) {
      case '*':
        Take();
        return std::make_unique<ZeroOrMoreNode>(std::move(atom));
      case '+':
        Take();
        return std::make_unique<OneOrMoreNode>(std::move(atom));
      case '?':
        Take();
        return std::make_unique<OptionalNode>(std::move(atom));
      default:
        return atom;
    }
  }

  std::unique_ptr<PatternNode> Atom() {
    if (AtEnd()) return Fail(kAnyCharacter);
    switch (Current()) {
      case '"':
        return Literal();
      case '(':
        return Group();
      case '.':
        Take();
        return std::make_unique<AnyCharNode>();
      case '[':
        return Set();
      case '\\':
        Take();
        if (AtEnd()) return Fail(kAnyCharacter);
        return std::make_unique<CharNode>(Take());
      default:
        return CharOrRange();
    }
  }

  std::unique_ptr<PatternNode> Literal() {
    Take();
    std::string literal;
    while (!AtEnd() && Current() != '"') {
      // Longer literals are refused rather than cut, so a pattern never means less than it says.
      if (literal.size() == kMaxLiteralLength) return Fail('"');
      literal.push_back(static_cast<char>(Take()));
    }
    if (AtEnd()) return Fail('"');
    Take();
    return std::make_unique<LiteralNode>(std::move(literal));
  }

  std::unique_ptr<PatternNode> Group() {
    Take();
    auto inner = Sequence();
    if (!inner) return nullptr;
    if (AtEnd()) return Fail(')');
    Take();
    return inner;
  }

  // Members are items, not sequences; several become right-nested alternatives in written order.
  std::unique_ptr<PatternNode> Set() {
    Take();
    return SetMembers();
  }
  std::unique_ptr<PatternNode> SetMembers() {
    auto member = Item();
    if (!member) return nullptr;
    if (AtEnd()) return Fail(']');
    if (Current() == ']') {
      Take();
      return member;
    }
    auto rest = SetMembers();
    if (!rest) return nullptr;
    return std::make_unique<AlternativeNode>(std::move(member), std::move(rest));
  }

  std::unique_ptr<PatternNode> CharOrRange() {
    const unsigned char low = Take();
    if (Current() != '-' || AtEnd()) return std::make_unique<CharNode>(low);
    Take();
    if (AtEnd()) return Fail(kAnyCharacter);
    return std::make_unique<RangeNode>(low, Take());
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::int32_t error_ = 0;
};

void AppendChar(std::string& out, unsigned char c) { out.push_back(static_cast<char>(c)); }

// The greedy run of bytes from the set, cut at max; fails below min. This is exactly what the
// single-byte node and its quantifier would match, without asking them.
bool MatchRun(const ByteRun& run, std::string_view text, std::int32_t& length) {
  const std::size_t limit = run.max < 0 ? text.size() : std::min(text.size(), static_cast<std::size_t>(run.max));
  std::size_t i = 0;
  while (i < limit && text[i] != '\0' && (*run.bytes)[static_cast<unsigned char>(text[i])]) ++i;
  length = static_cast<std::int32_t>(i);
  if (length < run.min) {
    length = 0;
    return false;
  }
  return true;
}

// For nodes that match exactly one byte, the set answers at once what trying them would.
bool InByteSet(const std::bitset<256>& bytes, std::string_view text) {
  return !AtTextEnd(text) && bytes[static_cast<unsigned char>(text.front())];
}

}  // namespace

// --- registry ---------------------------------------------------------------------------------

std::uint16_t CompilePattern(std::string_view pattern, std::int32_t& error) {
  const std::uint16_t index = ++compiledCount;
  PatternCompiler compiler(pattern);
  auto tree = compiler.Compile();
  error = compiler.Error();
  if (error == 0 && tree) registry.push_front(PatternEntry{index, std::move(tree)});
  return index;
}

const PatternNode* FindPattern(std::uint16_t index) {
  for (const auto& entry : registry) {
    if (entry.index == index) return entry.tree.get();
  }
  return nullptr;
}

int MatchPattern(std::uint16_t index, std::string_view text, MatchResult& result) {
  const PatternNode* tree = FindPattern(index);
  if (tree == nullptr) return 1;
  result.status = 0;
  result.length = 0;
  if (AtTextEnd(text)) return -1;
  std::int32_t length = 0;
  if (!tree->Match(text, length)) return -1;
  result.length = length;
  return 0;
}

void ReleasePatterns() {
  registry.clear();
  compiledCount = 0;
}

std::string DescribePattern(const PatternNode& node) {
  std::string out;
  node.Describe(out);
  return out;
}

// --- node kinds -------------------------------------------------------------------------------

bool PatternNode::Match(std::string_view, std::int32_t& length) const {
  length = 0;
  return false;
}
bool PatternNode::CollectFirstBytes(std::bitset<256>&) const { return false; }
ByteRun PatternNode::AsByteRun() const {
  const std::bitset<256>* bytes = SingleBytes();
  return bytes != nullptr ? ByteRun{bytes, 1, 1} : ByteRun{};
}
void PatternNode::Describe(std::string& out) const { out += "Node"; }

AlternativeNode::AlternativeNode(std::unique_ptr<PatternNode> first, std::unique_ptr<PatternNode> second)
    : first_(std::move(first)), second_(std::move(second)) {
  const std::bitset<256>* a = first_->SingleBytes();
  const std::bitset<256>* b = second_->SingleBytes();
  if (a != nullptr && b != nullptr) {
    bytes_ = *a | *b;
    singleBytes_ = true;
  }
}

bool AlternativeNode::Match(std::string_view text, std::int32_t& length) const {
  if (singleBytes_) {
    length = InByteSet(bytes_, text) ? 1 : 0;
    return length == 1;
  }
  return first_->Match(text, length) || second_->Match(text, length);
}
bool AlternativeNode::CollectFirstBytes(std::bitset<256>& first) const {
  const bool a = first_->CollectFirstBytes(first);
  const bool b = second_->CollectFirstBytes(first);
  return a || b;
}
void AlternativeNode::Describe(std::string& out) const {
  out += "Alt(";
  first_->Describe(out);
  out += ',';
  second_->Describe(out);
  out += ')';
}

bool SequenceNode::Match(std::string_view text, std::int32_t& length) const {
  std::int32_t l1 = 0;
  std::int32_t l2 = 0;
  const bool firstMatched = firstRun_.bytes != nullptr ? MatchRun(firstRun_, text, l1) : first_->Match(text, l1);
  if (!firstMatched) {
    length = 0;
    return false;
  }
  const std::string_view rest = text.substr(static_cast<std::size_t>(l1));
  const bool secondMatched = secondRun_.bytes != nullptr ? MatchRun(secondRun_, rest, l2) : second_->Match(rest, l2);
  if (!secondMatched) {
    length = 0;
    return false;
  }
  length = l1 + l2;
  return true;
}
bool SequenceNode::CollectFirstBytes(std::bitset<256>& first) const {
  return first_->CollectFirstBytes(first) && second_->CollectFirstBytes(first);
}
void SequenceNode::Describe(std::string& out) const {
  out += "Seq(";
  first_->Describe(out);
  out += ',';
  second_->Describe(out);
  out += ')';
}

OneOrMoreNode::OneOrMoreNode(std::unique_ptr<PatternNode> operand)
    : operand_(std::move(operand)), operandBytes_(operand_->SingleBytes()) {}

std::int32_t OneOrMoreNode::Repeat(std::string_view text) const {
  std::int32_t total = 0;
  if (operandBytes_ != nullptr) {
    std::size_t i = 0;
    while (i < text.size() && text[i] != '\0' && (*operandBytes_)[static_cast<unsigned char>(text[i])]) ++i;
    return static_cast<std::int32_t>(i);
  }
  std::int32_t step = 0;
  while (!AtTextEnd(text.substr(static_cast<std::size_t>(total))) &&
         operand_->Match(text.substr(static_cast<std::size_t>(total)), step) && step > 0) {
    total += step;
  }
  return total;
}

bool OneOrMoreNode::Match(std::string_view text, std::int32_t& length) const {
  std::int32_t first = 0;
  if (!operand_->Match(text, first)) {
    length = 0;
    return false;
  }
  length = first > 0 ? first + Repeat(text.substr(static_cast<std::size_t>(first))) : 0;
  return true;
}
bool OneOrMoreNode::CollectFirstBytes(std::bitset<256>& first) const { return operand_->CollectFirstBytes(first); }
void OneOrMoreNode::Describe(std::string& out) const {
  out += "Plus(";
  operand_->Describe(out);
  out += ')';
}

bool ZeroOrMoreNode::Match(std::string_view text, std::int32_t& length) const {
  length = Repeat(text);
  return true;
}
bool ZeroOrMoreNode::CollectFirstBytes(std::bitset<256>& first) const {
  operand_->CollectFirstBytes(first);
  return true;
}
void ZeroOrMoreNode::Describe(std::string& out) const {
  out += "Star(";
  operand_->Describe(out);
  out += ')';
}

bool OptionalNode::Match(std::string_view text, std::int32_t& length) const {
  if (!operand_->Match(text, length)) length = 0;
  return true;
}
bool OptionalNode::CollectFirstBytes(std::bitset<256>& first) const {
  operand_->CollectFirstBytes(first);
  return true;
}
void OptionalNode::Describe(std::string& out) const {
  out += "Opt(";
  operand_->Describe(out);
  out += ')';
}

bool CharNode::Match(std::string_view text, std::int32_t& length) const {
  const bool ok = !AtTextEnd(text) && static_cast<unsigned char>(text.front()) == c_;
  length = ok ? 1 : 0;
  return ok;
}
bool CharNode::CollectFirstBytes(std::bitset<256>& first) const {
  first.set(c_);
  return false;
}
void CharNode::Describe(std::string& out) const {
  out += "Char(";
  AppendChar(out, c_);
  out += ')';
}

bool AnyCharNode::Match(std::string_view text, std::int32_t& length) const {
  const bool ok = !AtTextEnd(text);
  length = ok ? 1 : 0;
  return ok;
}
bool AnyCharNode::CollectFirstBytes(std::bitset<256>& first) const {
  first.set();
  first.reset(0);
  return false;
}
void AnyCharNode::Describe(std::string& out) const { out += "Any"; }

bool LiteralNode::Match(std::string_view text, std::int32_t& length) const {
  // The literal holds no zero byte, so a comparison never runs past a zero in text.
  const bool ok = text.substr(0, text_.size()) == text_;
  length = ok ? static_cast<std::int32_t>(text_.size()) : 0;
  return ok;
}
bool LiteralNode::CollectFirstBytes(std::bitset<256>& first) const {
  if (text_.empty()) return true;
  first.set(static_cast<unsigned char>(text_.front()));
  return false;
}
void LiteralNode::Describe(std::string& out) const {
  out += "Lit(";
  out += text_;
  out += ')';
}

RangeNode::RangeNode(unsigned char low, unsigned char high) : low_(low), high_(high) {
  for (unsigned c = low; c <= high; ++c) {
    if (c != 0) bytes_.set(c);
  }
}

bool RangeNode::Match(std::string_view text, std::int32_t& length) const {
  const auto c = AtTextEnd(text) ? 0 : static_cast<unsigned char>(text.front());
  const bool ok = !AtTextEnd(text) && low_ <= c && c <= high_;
  length = ok ? 1 : 0;
  return ok;
}
bool RangeNode::CollectFirstBytes(std::bitset<256>& first) const {
  first |= bytes_;
  return false;
}
void RangeNode::Describe(std::string& out) const {
  out += "Range(";
  AppendChar(out, low_);
  out += ',';
  AppendChar(out, high_);
  out += ')';
}

}  // namespace korvalin
