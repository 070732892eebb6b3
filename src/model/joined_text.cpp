#include "model/joined_text.h"

namespace torvik {

void AppendPiece(std::string& out, const std::string& piece) { out += piece; }
void AppendPiece(std::string& out, std::string_view piece) { out += piece; }
void AppendPiece(std::string& out, const char* piece) { out += piece; }
void AppendPiece(std::string& out, char piece) { out += piece; }

}  // namespace torvik
