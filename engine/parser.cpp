// Recursive descent over the scanner's tokens: one function per grammar rule, one token of look-ahead.
#include "parser.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <vector>

#include "builtin_names.hpp"
#include "engine.hpp"
#include "named_nodes.hpp"
#include "number_format.hpp"
#include "scanner.hpp"
#include "symbols.hpp"

namespace korvalin {
namespace {

using enum ErrorCode;

struct BuiltinWord {
  TokenCode code;
  NodePtr (*make)(NodePtr operand);
};

template <class Node>
NodePtr Make(NodePtr operand) {
  return MakeNode<Node>(std::move(operand));
}

constexpr BuiltinWord kBuiltinWords[] = {
    {TokenCode::SinWord, Make<SinNode>},       {TokenCode::CosWord, Make<CosNode>},
    {TokenCode::TanWord, Make<TanNode>},       {TokenCode::SqrtWord, Make<SqrtNode>},
    {TokenCode::ArcSinWord, Make<ArcSinNode>}, {TokenCode::ArcCosWord, Make<ArcCosNode>},
    {TokenCode::ArcTanWord, Make<ArcTanNode>}, {TokenCode::ExpWord, Make<ExpNode>},
    {TokenCode::LnWord, Make<LnNode>},         {TokenCode::LogWord, Make<LogNode>},
    {TokenCode::HexWord, Make<HexNode>},       {TokenCode::BinWord, Make<BinNode>},
    {TokenCode::OctWord, Make<OctNode>},       {TokenCode::EngWord, Make<EngNode>},
    {TokenCode::StdWord, Make<StdNode>},
};

// The maker of each function word's node, indexed by token code (none for other codes).
constexpr auto kMakerByCode = [] {
  std::array<NodePtr (*)(NodePtr), static_cast<std::size_t>(TokenCode::NoToken) + 1> makers{};
  for (const auto& word : kBuiltinWords) makers[static_cast<std::size_t>(word.code)] = word.make;
  return makers;
}();

// Compares codes rather than the pointer FindBuiltinName returns: a sanitizing build refuses a
// comparison of an array element's address in a constant expression.
static_assert(std::all_of(std::begin(kBuiltinWords), std::end(kBuiltinWords),
                          [](const BuiltinWord& word) {
                            return std::any_of(kBuiltinNames.begin(), kBuiltinNames.end(),
                                               [&](const BuiltinName& row) { return row.code == word.code; });
                          }),
              "every function word has its name and description");

constexpr bool IsNumber(TokenCode code) {
  return code == TokenCode::DecimalNumber || code == TokenCode::HexNumber || code == TokenCode::BinNumber ||
         code == TokenCode::OctNumber || code == TokenCode::EngNumber;
}

class Parser {
 public:
  Parser(Engine& engine, std::string_view text, ParseMode mode)
      : variables_(engine.Variables()),
        functions_(engine.Functions()),
        provided_(engine.Provided()),
        evaluation_(engine.Evaluation()),
        text_(text.substr(0, text.find('\0'))),
        mode_(mode) {}

  ParseResult Run() {
    evaluation_.Clear();
    if (!Scan(text_)) {
      position_ = lookahead_.length;
      Record(FactorExpected);
      return {nullptr, status_};
    }
    cursor_ = static_cast<std::size_t>(lookahead_.length);
    position_ = lookahead_.length;
    NodePtr tree = Statement();
    // A statement complete before the end still took effect; this replaces even "definition ok.".
    if ((status_.code == Ok || status_.code == DefinitionOk) && !Check(TokenCode::EndMarker)) {
      status_ = Status{EndExpected, position_};
    }
    return {std::move(tree), status_};
  }

 private:
  // --- helpers ---

  [[nodiscard]] bool Check(TokenCode code) const { return lookahead_.code == code; }
  [[nodiscard]] bool Failed() const { return status_.code != Ok; }

  // The first recorded error stands.
  void Record(ErrorCode code) {
    if (status_.code == Ok) status_ = Status{code, position_};
  }
  // The few places where a more telling code replaces an earlier one.
  void Replace(ErrorCode code) { status_ = Status{code, position_}; }

  // Every text ends in the end marker @, as if one were appended to it (an @ typed earlier ends
  // the statement there). Scanning the text as it is spares a copy of every line.
  bool Scan(std::string_view rest) {
    if (ScanToken(rest, lookahead_)) return true;
    if (static_cast<std::size_t>(lookahead_.length) != rest.size()) return false;
    lookahead_ = Token{TokenCode::EndMarker, lookahead_.length + 1, 0, "@"};
    return true;
  }

  // Consumes the lookahead if it has this code and scans the next token. A failed scan records
  // 102 and leaves NoToken as the lookahead (the consumed token stays consumed).
  bool Take(TokenCode code) {
    if (!Check(code)) return false;
    consumedText_ = lookahead_.text;
    consumedValue_ = lookahead_.value;
    if (!Scan(text_.substr(cursor_))) {
      lookahead_.code = TokenCode::NoToken;
      Record(FactorExpected);
      return false;
    }
    cursor_ += static_cast<std::size_t>(lookahead_.length);
    position_ += lookahead_.length;
    return true;
  }

  // Refuses trees too tall to evaluate, render or release without exhausting the stack.
  NodePtr Checked(NodePtr node) {
    if (node && node->Height() > kMaxTreeHeight) Record(NestedTooDeeply);
    return node;
  }

  // --- statements ---

  NodePtr Statement() {
    if (Check(TokenCode::SetWord)) {
      Take(TokenCode::SetWord);
      const std::optional<double> value = SetStatement();
      if (Failed() || !value) return nullptr;
      return MakeNode<NumberNode>(*value);
    }
    if (Check(TokenCode::FunctionWord)) {
      Take(TokenCode::FunctionWord);
      Definition();
      if (!Failed()) status_ = Status{DefinitionOk, 0};
      return nullptr;
    }
    return Expression();
  }

  // set NAME := EXPRESSION; the variable changes only if the expression parses and evaluates.
  // Returns the value stored (or, checking, the value that would be).
  std::optional<double> SetStatement() {
    if (!Check(TokenCode::Identifier)) {
      Record(IdentifierExpected);
      return std::nullopt;
    }
    Take(TokenCode::Identifier);
    const std::string name = CutName(consumedText_);
    if (Failed() || !Check(TokenCode::Assign)) {
      Replace(AssignExpected);
      return std::nullopt;
    }
    Take(TokenCode::Assign);
    const NodePtr expression = Expression();
    if (Failed()) return std::nullopt;
    const double value = expression ? expression->Evaluate(evaluation_) : 0;
    if (evaluation_.status.code != Ok) status_ = evaluation_.status;
    if (Failed()) return std::nullopt;
    if (mode_ == ParseMode::Run) {
      variables_.Add(name);  // only if it is new
      variables_.Find(name)->SetValue(value);
    }
    return value;
  }

  // function NAME [(] PARAM {; PARAM} [)] := BODY; a failed definition leaves the table as it was.
  void Definition() {
    if (!Check(TokenCode::Identifier)) {
      Record(IdentifierExpected);
      return;
    }
    Take(TokenCode::Identifier);
    const std::string name = CutName(consumedText_);
    const bool existed = functions_.Find(name) != nullptr;
    auto function = std::make_unique<FunctionNode>(name);
    if (Check(TokenCode::LeftParen)) Take(TokenCode::LeftParen);
    if (!Failed()) ParameterNames(*function);
    if (!Failed() && Check(TokenCode::RightParen)) Take(TokenCode::RightParen);
    if (!Failed()) {
      if (!Check(TokenCode::Assign)) {
        Record(AssignExpected);
      } else {
        Take(TokenCode::Assign);
      }
    }
    currentParameters_ = function->Parameters();
    if (!Failed()) function->SetBody(Expression());
    currentParameters_ = nullptr;
    if (Failed() || mode_ == ParseMode::Check) return;
    if (existed) functions_.Delete(name);
    functions_.Add(std::move(function));
  }

  void ParameterNames(FunctionNode& function) {
    if (!Check(TokenCode::Identifier)) {
      Record(IdentifierExpected);
      return;
    }
    ParameterList& parameters = function.MakeParameters();
    Take(TokenCode::Identifier);
    parameters.Add(consumedText_);
    while (Check(TokenCode::Semicolon)) {
      Take(TokenCode::Semicolon);
      if (!Check(TokenCode::Identifier)) {
        Record(IdentifierExpected);
        return;
      }
      if (parameters.Find(lookahead_.text) != nullptr) {
        Record(DuplicateIdentifier);
        return;
      }
      Take(TokenCode::Identifier);
      parameters.Add(consumedText_);
    }
  }

  // --- expressions: every binary operator groups from the left ---

  template <class Operand>
  NodePtr LeftGrouped(Operand operand, std::initializer_list<TokenCode> operators) {
    NodePtr tree = (this->*operand)();
    while (!Failed()) {
      TokenCode op = TokenCode::NoToken;
      for (const TokenCode code : operators) {
        if (Check(code)) op = code;
      }
      if (op == TokenCode::NoToken || !Take(op)) break;
      NodePtr right = (this->*operand)();
      if (Failed()) break;
      tree = Checked(MakeBinary(op, std::move(tree), std::move(right)));
    }
    return tree;
  }

  static NodePtr MakeBinary(TokenCode op, NodePtr left, NodePtr right) {
    switch (op) {
      case TokenCode::PlusSign:
        return MakeNode<SumNode>(std::move(left), std::move(right));
      case TokenCode::MinusSign:
        return MakeNode<DifferenceNode>(std::move(left), std::move(right));
      case TokenCode::Star:
        return MakeNode<ProductNode>(std::move(left), std::move(right));
      case TokenCode::Slash:
        return MakeNode<QuotientNode>(std::move(left), std::move(right));
      default:
        return MakeNode<PowerNode>(std::move(left), std::move(right));
    }
  }

  NodePtr Expression() { return LeftGrouped(&Parser::Term, {TokenCode::PlusSign, TokenCode::MinusSign}); }
  NodePtr Term() { return LeftGrouped(&Parser::PowerChain, {TokenCode::Star, TokenCode::Slash}); }
  NodePtr PowerChain() { return LeftGrouped(&Parser::Factor, {TokenCode::Caret}); }

  // Every nested bracket, prefix, function word and call argument passes through here.
  NodePtr Factor() {
    if (nesting_ >= kMaxNesting) {
      Record(NestedTooDeeply);
      return nullptr;
    }
    ++nesting_;
    NodePtr node = Checked(FactorBody());
    --nesting_;
    return node;
  }

  NodePtr FactorBody() {
    const TokenCode code = lookahead_.code;
    if (code == TokenCode::LeftParen) return Bracketed();
    if (code == TokenCode::PlusSign) {
      Take(code);
      return Factor();
    }
    if (code == TokenCode::MinusSign) {
      Take(code);
      NodePtr operand = Factor();
      return Failed() ? std::move(operand) : MakeNode<NegationNode>(std::move(operand));
    }
    if (const auto make = kMakerByCode[static_cast<std::size_t>(code)]) {
      Take(code);
      // A bracket right after a function word belongs to the word and costs no level of its own,
      // so the saved form Sin(Sin(x)) nests no deeper than the typed sin sin x.
      NodePtr operand = Check(TokenCode::LeftParen) ? Bracketed() : Factor();
      return Failed() ? std::move(operand) : make(std::move(operand));
    }
    if (IsNumber(code)) {
      Take(code);
      return MakeNode<NumberNode>(consumedValue_);
    }
    if (code == TokenCode::PiWord) {
      Take(code);
      return MakeNode<PiNode>();
    }
    if (code == TokenCode::Identifier) {
      Take(code);
      return Name(CutName(consumedText_));
    }
    Record(FactorExpected);
    return nullptr;
  }

  NodePtr Bracketed() {
    Take(TokenCode::LeftParen);
    NodePtr inner = Expression();
    if (!Failed() && !Take(TokenCode::RightParen)) Replace(ParenExpected);
    return inner;
  }

  // Inside a function body a name is a parameter; elsewhere a call or a variable, resolved now.
  // A name the user has not defined may be one the program provides, a named function or a
  // physical constant: the user's own definitions always come first, so every definition keeps
  // the meaning it had. Function bodies see no provided values, as they see no variables.
  NodePtr Name(const std::string& name) {
    if (currentParameters_ != nullptr) {
      if (ParameterNode* parameter = currentParameters_->Find(name)) return NodePtr(parameter);
      return NamedBuiltin(name);
    }
    if (FunctionNode* function = functions_.Find(name)) return Call(*function);
    if (const VariableRecord* variable = variables_.Find(name)) return MakeNode<NumberNode>(variable->Value());
    if (const ProvidedValue* provided = provided_.Find(name)) {
      if (provided->value) return MakeNode<NumberNode>(*provided->value);
      Record(NoValue);
      return MakeNode<NumberNode>(-1);
    }
    return NamedBuiltin(name);
  }

  NodePtr NamedBuiltin(const std::string& name) {
    if (const NamedFunctionRow* function = FindNamedFunction(name))
      return NamedCall(*function, SpellingOf(*function, name));
    if (const PhysicalConstant* constant = FindPhysicalConstant(name)) return MakeNode<ConstantNode>(*constant);
    return Undefined(name);
  }

  // A name that means nothing here: an error, unless it is how a result that is no finite number
  // is written (+inf, -inf, nan), which reads back as that value.
  NodePtr Undefined(const std::string& name) {
    if (const std::optional<double> value = NonFiniteName(name)) return MakeNode<NumberNode>(*value);
    Record(UndefinedVariable);
    return MakeNode<NumberNode>(-1);
  }

  // A one-argument function takes a factor, as a function word does; a function of two takes
  // its arguments as a user function's call does: brackets optional, separated by a semicolon.
  NodePtr NamedCall(const NamedFunctionRow& function, Spelling spelling) {
    if (ParameterCount(function) == 1) {
      NodePtr operand = Check(TokenCode::LeftParen) ? Bracketed() : Factor();
      return Failed() ? std::move(operand) : MakeNode<NamedFunctionNode>(function.kind, spelling, std::move(operand));
    }
    if (Check(TokenCode::LeftParen)) Take(TokenCode::LeftParen);
    if (Failed()) return nullptr;
    NodePtr first = Expression();
    if (Failed()) return nullptr;
    if (!Check(TokenCode::Semicolon)) {
      Record(MissingParameter);
      return nullptr;
    }
    Take(TokenCode::Semicolon);
    NodePtr second = Expression();
    if (Failed()) {
      Replace(MissingParameter);
      return nullptr;
    }
    if (Check(TokenCode::RightParen)) Take(TokenCode::RightParen);
    if (Failed()) return nullptr;
    return MakeNode<NamedFunctionNode>(function.kind, spelling, std::move(first), std::move(second));
  }

  // A user function's call is evaluated on the spot and replaced by its value. All arguments are
  // parsed (inner calls already replaced by numbers) before any is bound, so a nested call of the
  // same function cannot overwrite an argument the outer call has bound.
  NodePtr Call(const FunctionNode& function) {
    if (Check(TokenCode::LeftParen)) Take(TokenCode::LeftParen);
    const ParameterList* parameters = function.Parameters();
    const std::int32_t count = parameters ? parameters->Count() : 0;
    std::vector<NodePtr> arguments;
    if (!Failed() && count > 0) {
      arguments.push_back(Expression());
      for (std::int32_t k = 1; k < count && !Failed(); ++k) {
        if (!Check(TokenCode::Semicolon)) {
          Record(MissingParameter);
          break;
        }
        Take(TokenCode::Semicolon);
        arguments.push_back(Expression());
        if (Failed()) Replace(MissingParameter);
      }
    }
    if (!Failed() && Check(TokenCode::RightParen)) Take(TokenCode::RightParen);
    if (Failed()) return nullptr;
    for (std::size_t k = 0; k < arguments.size(); ++k) (*parameters)[k].Bind(arguments[k].get());
    const double value = function.Evaluate(evaluation_);
    for (std::size_t k = 0; k < arguments.size(); ++k) (*parameters)[k].Bind(nullptr);
    if (evaluation_.status.code != Ok) status_ = evaluation_.status;
    return MakeNode<NumberNode>(value);
  }

  VariableTable& variables_;
  FunctionTable& functions_;
  const ProvidedValues& provided_;
  EvalContext& evaluation_;
  std::string_view text_;
  const ParseMode mode_;
  std::size_t cursor_ = 0;
  std::int32_t position_ = 0;
  Token lookahead_;
  std::string_view consumedText_;
  double consumedValue_ = 0;
  Status status_;
  const ParameterList* currentParameters_ = nullptr;
  int nesting_ = 0;
};

}  // namespace

ParseResult ParseText(Engine& engine, std::string_view text, ParseMode mode) {
  return Parser(engine, text, mode).Run();
}
ParseResult ParseText(std::string_view text, ParseMode mode) { return ParseText(DefaultEngine(), text, mode); }

}  // namespace korvalin
