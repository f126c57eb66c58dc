// The engine's error codes: every parse and evaluation outcome, numbered as the messages list them.
#pragma once

#include <cstdint>

namespace korvalin {

// 0 is success; 1 to 6 and 106 arise in evaluation, the rest from 100 on in parsing. The numbers
// are the ones users and callers know, so they never change.
enum class ErrorCode : std::int16_t {
  Ok = 0,
  MissingParameter = 1,
  DivisionByZero = 2,
  LogOfNonPositive = 3,
  SqrtOfNegative = 4,
  InvalidPower = 5,
  InvalidTrigParameter = 6,
  ParenExpected = 100,
  UnexpectedEnd = 101,  // has a message but is never raised
  FactorExpected = 102,
  EndExpected = 103,
  IdentifierExpected = 104,
  DuplicateIdentifier = 105,
  Unbound = 106,  // a parameter without argument or a function without body was evaluated
  UndefinedVariable = 107,
  DefinitionOk = 108,  // a function was stored: the function statement's success
  AssignExpected = 110,
  NoValue = 111,          // a provided name that has no value just now was read
  NestedTooDeeply = 200,  // brackets, signs and functions nest, or operations chain, past the parser's limits
};

}  // namespace korvalin
