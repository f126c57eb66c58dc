// The program's own pattern notation: compile a pattern once, then ask how much of a text it matches.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace korvalin {

struct MatchResult {
  std::uint16_t status = 0;
  std::int32_t length = 0;
};

// Compiles a pattern and files it under the returned index (1 for the first call, then 2, ...).
// error is 0 for a well-formed pattern; otherwise nothing is filed but the index is used up.
[[nodiscard]] std::uint16_t CompilePattern(std::string_view pattern, std::int32_t& error);

// 0 and the matched length when the pattern matches at the very start of text; -1 when it
// does not (or text is empty); another non-zero value when no pattern has that index.
// Matching is anchored and greedy and never gives characters back.
[[nodiscard]] int MatchPattern(std::uint16_t index, std::string_view text, MatchResult& result);

// Releases every compiled pattern; the index counter starts again at 0.
void ReleasePatterns();

class PatternNode;
// The compiled tree filed under index, or nullptr.
[[nodiscard]] const PatternNode* FindPattern(std::uint16_t index);

// The compiled tree written back in a bracketed form such as Seq(Char(a),Star(Range(0,9))),
// so the shape of what the compiler built can be checked.
[[nodiscard]] std::string DescribePattern(const PatternNode& node);

// A zero byte ends a text just like the end of the view does.
constexpr bool AtTextEnd(std::string_view text) { return text.empty() || text.front() == '\0'; }

// A node that matches a run of bytes from one set, greedily: at least min of them, at most max
// (-1 for no limit). Sequences match such operands in a loop of their own.
struct ByteRun {
  const std::bitset<256>* bytes = nullptr;  // nullptr: the node is no such run
  std::int32_t min = 0;
  std::int32_t max = 0;
};

class PatternNode {
 public:
  PatternNode() = default;
  PatternNode(const PatternNode&) = delete;
  PatternNode& operator=(const PatternNode&) = delete;
  virtual ~PatternNode() = default;

  // Tries the node at the start of text; length is the number of bytes matched, 0 on failure.
  [[nodiscard]] virtual bool Match(std::string_view text, std::int32_t& length) const;
  // Adds each byte that can start a non-empty match; returns whether an empty match is possible.
  virtual bool CollectFirstBytes(std::bitset<256>& first) const;
  virtual void Describe(std::string& out) const;
  // The bytes this node matches when it always matches exactly one byte, else nullptr. Lets sets
  // of characters and their repetitions test a byte at once instead of member by member; since
  // every member matches one byte, which member matches first cannot change the result.
  [[nodiscard]] virtual const std::bitset<256>* SingleBytes() const { return nullptr; }
  // The node as a run of bytes, when it is a single-byte node or a quantifier of one.
  [[nodiscard]] virtual ByteRun AsByteRun() const;
};

class AlternativeNode : public PatternNode {
 public:
  AlternativeNode(std::unique_ptr<PatternNode> first, std::unique_ptr<PatternNode> second);
  bool Match(std::string_view text, std::int32_t& length) const override;
  bool CollectFirstBytes(std::bitset<256>& first) const override;
  void Describe(std::string& out) const override;
  [[nodiscard]] const std::bitset<256>* SingleBytes() const override { return singleBytes_ ? &bytes_ : nullptr; }

 protected:
  std::unique_ptr<PatternNode> first_;
  std::unique_ptr<PatternNode> second_;

 private:
  std::bitset<256> bytes_;
  bool singleBytes_ = false;
};

class SequenceNode : public AlternativeNode {
 public:
  using AlternativeNode::AlternativeNode;
  bool Match(std::string_view text, std::int32_t& length) const override;
  bool CollectFirstBytes(std::bitset<256>& first) const override;
  void Describe(std::string& out) const override;
  [[nodiscard]] const std::bitset<256>* SingleBytes() const override { return nullptr; }
  [[nodiscard]] ByteRun AsByteRun() const override { return {}; }

 private:
  // Both operands' runs, found once, so matching a chain of them calls no operand at all.
  ByteRun firstRun_ = first_->AsByteRun();
  ByteRun secondRun_ = second_->AsByteRun();
};

class OneOrMoreNode : public PatternNode {
 public:
  explicit OneOrMoreNode(std::unique_ptr<PatternNode> operand);
  [[nodiscard]] ByteRun AsByteRun() const override { return {operandBytes_, 1, -1}; }
  bool Match(std::string_view text, std::int32_t& length) const override;
  bool CollectFirstBytes(std::bitset<256>& first) const override;
  void Describe(std::string& out) const override;

 protected:
  // Adds repetitions of the operand from text on; stops at the end of the text, at the first
  // failure, and at a repetition that consumed nothing (which would repeat forever).
  std::int32_t Repeat(std::string_view text) const;
  std::unique_ptr<PatternNode> operand_;
  const std::bitset<256>* operandBytes_;
};

class ZeroOrMoreNode : public OneOrMoreNode {
 public:
  using OneOrMoreNode::OneOrMoreNode;
  [[nodiscard]] ByteRun AsByteRun() const override { return {operandBytes_, 0, -1}; }
  bool Match(std::string_view text, std::int32_t& length) const override;
  bool CollectFirstBytes(std::bitset<256>& first) const override;
  void Describe(std::string& out) const override;
};

class OptionalNode : public OneOrMoreNode {
 public:
  using OneOrMoreNode::OneOrMoreNode;
  [[nodiscard]] ByteRun AsByteRun() const override { return {operandBytes_, 0, 1}; }
  bool Match(std::string_view text, std::int32_t& length) const override;
  bool CollectFirstBytes(std::bitset<256>& first) const override;
  void Describe(std::string& out) const override;
};

class CharNode : public PatternNode {
 public:
  explicit CharNode(unsigned char c) : c_(c) { bytes_.set(c); }
  bool Match(std::string_view text, std::int32_t& length) const override;
  bool CollectFirstBytes(std::bitset<256>& first) const override;
  void Describe(std::string& out) const override;
  [[nodiscard]] const std::bitset<256>* SingleBytes() const override { return &bytes_; }

 private:
  unsigned char c_;
  std::bitset<256> bytes_;
};

class AnyCharNode : public PatternNode {
 public:
  AnyCharNode() { bytes_.set().reset(0); }
  bool Match(std::string_view text, std::int32_t& length) const override;
  bool CollectFirstBytes(std::bitset<256>& first) const override;
  void Describe(std::string& out) const override;
  [[nodiscard]] const std::bitset<256>* SingleBytes() const override { return &bytes_; }

 private:
  std::bitset<256> bytes_;
};

class LiteralNode : public PatternNode {
 public:
  explicit LiteralNode(std::string text) : text_(std::move(text)) {}
  bool Match(std::string_view text, std::int32_t& length) const override;
  bool CollectFirstBytes(std::bitset<256>& first) const override;
  void Describe(std::string& out) const override;

 private:
  std::string text_;
};

class RangeNode : public PatternNode {
 public:
  RangeNode(unsigned char low, unsigned char high);
  bool Match(std::string_view text, std::int32_t& length) const override;
  bool CollectFirstBytes(std::bitset<256>& first) const override;
  void Describe(std::string& out) const override;
  [[nodiscard]] const std::bitset<256>* SingleBytes() const override { return &bytes_; }

 private:
  unsigned char low_;
  unsigned char high_;
  std::bitset<256> bytes_;
};

}  // namespace korvalin
