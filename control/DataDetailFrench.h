#pragma once
// The French wording of what the data readers say is wrong with a file. The readers speak plain
// English ("record 12: mass number 3 comes after mass number 4: ..."); the start-up message has a
// French half, which says the same in French. Texts are code page 1252.

#include <string>
#include <string_view>

namespace vtr {

// A detail made of clauses joined by ": " (where, then why), each put into French and joined by
// " : ". A clause this table does not know is kept as it stands: a system's error text is
// already in the system's language.
std::string FrenchDataDetail(std::string_view englishDetail);

}  // namespace vtr
