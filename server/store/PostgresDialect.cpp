#include "server/store/PostgresDialect.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace store {

namespace {

struct Token {
    enum class Kind { Word, Quoted, Space, Param, Symbol };
    Kind kind;
    std::string text;
};

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

std::vector<Token> Tokenize(std::string_view sql)
{
    std::vector<Token> tokens;
    size_t at = 0;
    while (at < sql.size()) {
        const char c = sql[at];
        size_t end = at + 1;
        Token::Kind kind = Token::Kind::Symbol;
        if (c == '\'' || c == '"') {
            // Quoted text or a quoted name; a doubled quote stays inside.
            kind = Token::Kind::Quoted;
            while (end < sql.size()) {
                if (sql[end] == c) {
                    if (end + 1 < sql.size() && sql[end + 1] == c) {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
        } else if (c == '-' && at + 1 < sql.size() && sql[at + 1] == '-') {
            kind = Token::Kind::Space;
            while (end < sql.size() && sql[end] != '\n') ++end;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            kind = Token::Kind::Space;
            while (end < sql.size() && std::isspace(static_cast<unsigned char>(sql[end]))) ++end;
        } else if (IsWordChar(c)) {
            kind = Token::Kind::Word;
            while (end < sql.size() && IsWordChar(sql[end])) ++end;
        } else if (c == '?') {
            kind = Token::Kind::Param;
        }
        tokens.push_back(Token{kind, std::string(sql.substr(at, end - at))});
        at = end;
    }
    return tokens;
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool IsWord(const Token& token, const char* word)
{
    return token.kind == Token::Kind::Word && Upper(token.text) == word;
}

// The next token that is not space, from index i on; tokens.size() when none.
size_t NextSolid(const std::vector<Token>& tokens, size_t i)
{
    while (i < tokens.size() && tokens[i].kind == Token::Kind::Space) ++i;
    return i;
}

// The index of the parenthesis that closes the one at open, and how many arguments lie between.
size_t Closing(const std::vector<Token>& tokens, size_t open, int& arguments)
{
    int depth = 0;
    arguments = 1;
    for (size_t i = open; i < tokens.size(); ++i) {
        if (tokens[i].kind != Token::Kind::Symbol) continue;
        if (tokens[i].text == "(") ++depth;
        if (tokens[i].text == ")" && --depth == 0) return i;
        if (tokens[i].text == "," && depth == 1) ++arguments;
    }
    throw std::runtime_error("sql: unbalanced parentheses");
}

std::string Join(const std::vector<std::string>& names, const char* pattern)
{
    std::string out;
    for (const std::string& name : names) {
        if (!out.empty()) out += ", ";
        std::string item = pattern;
        for (size_t at; (at = item.find('@')) != std::string::npos;) item.replace(at, 1, name);
        out += item;
    }
    return out;
}

enum class OnConflict { None, Ignore, Replace };

std::string TranslateStatement(const std::vector<Token>& tokens, int& parameter,
                               const std::function<TableColumns(const std::string&)>& lookUp)
{
    std::string out;
    OnConflict conflict = OnConflict::None;
    std::string table;
    std::vector<std::string> named;
    size_t returningAt = std::string::npos;
    int depth = 0;
    // Inside ON CONFLICT ... DO UPDATE SET: where the values (not the assigned columns) stand.
    std::string insertTable;
    std::vector<std::string> upsertColumns;
    bool inUpsert = false, inValue = false;
    int upsertDepth = 0;
    const size_t first = NextSolid(tokens, 0);
    const bool isInsert = first < tokens.size() && IsWord(tokens[first], "INSERT");
    auto previousSolid = [&](size_t i) {
        while (i > 0 && tokens[i - 1].kind == Token::Kind::Space) --i;
        return i > 0 ? tokens[i - 1].text : std::string();
    };
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == Token::Kind::Param) {
            out += "$" + std::to_string(++parameter);
            continue;
        }
        if (token.kind == Token::Kind::Symbol) {
            if (token.text == "(") ++depth;
            if (token.text == ")") --depth;
            if (inUpsert && depth == upsertDepth && token.text == "=") inValue = true;
            if (inUpsert && depth == upsertDepth && token.text == ",") inValue = false;
            out += token.text;
            continue;
        }
        if (inUpsert && inValue && token.kind == Token::Kind::Word) {
            const size_t next = NextSolid(tokens, i + 1);
            const bool qualifiedOrCalled =
                previousSolid(i) == "." ||
                (next < tokens.size() && (tokens[next].text == "." || tokens[next].text == "("));
            const bool isColumn = std::any_of(upsertColumns.begin(), upsertColumns.end(),
                                              [&](const std::string& c) { return Upper(c) == Upper(token.text); });
            if (!qualifiedOrCalled && isColumn) {
                out += insertTable + "." + token.text;
                continue;
            }
        }
        if (token.kind != Token::Kind::Word) {
            out += token.text;
            continue;
        }
        const std::string word = Upper(token.text);
        if (word == "INSERT") {
            const size_t or_ = NextSolid(tokens, i + 1);
            const size_t how = NextSolid(tokens, or_ + 1);
            if (or_ < tokens.size() && IsWord(tokens[or_], "OR") && how < tokens.size()) {
                conflict = IsWord(tokens[how], "IGNORE")    ? OnConflict::Ignore
                           : IsWord(tokens[how], "REPLACE") ? OnConflict::Replace
                                                            : OnConflict::None;
                if (conflict == OnConflict::None)
                    throw std::runtime_error("sql: unknown INSERT OR " + tokens[how].text);
                out += token.text;
                i = how;
                continue;
            }
        } else if (word == "SET" && !insertTable.empty() && !inUpsert && Upper(previousSolid(i)) == "UPDATE") {
            inUpsert = true;
            inValue = false;
            upsertDepth = depth;
            upsertColumns = lookUp(insertTable).all;
        } else if (inUpsert && depth == upsertDepth && word == "WHERE") {
            inValue = true;
        } else if (word == "INTO" && insertTable.empty() && isInsert) {
            const size_t name = NextSolid(tokens, i + 1);
            if (name < tokens.size()) insertTable = tokens[name].text;
        }
        if (word == "INTO" && conflict == OnConflict::Replace && table.empty()) {
            const size_t name = NextSolid(tokens, i + 1);
            const size_t open = NextSolid(tokens, name + 1);
            if (name >= tokens.size() || open >= tokens.size() || tokens[open].text != "(")
                throw std::runtime_error("sql: INSERT OR REPLACE needs its columns named");
            table = tokens[name].text;
            int count = 0;
            const size_t close = Closing(tokens, open, count);
            for (size_t c = open + 1; c < close; ++c)
                if (tokens[c].kind == Token::Kind::Word) named.push_back(tokens[c].text);
        } else if (word == "INTEGER") {
            const size_t primary = NextSolid(tokens, i + 1);
            const size_t key = NextSolid(tokens, primary + 1);
            const size_t autoincrement = NextSolid(tokens, key + 1);
            if (autoincrement < tokens.size() && IsWord(tokens[primary], "PRIMARY") && IsWord(tokens[key], "KEY") &&
                IsWord(tokens[autoincrement], "AUTOINCREMENT")) {
                out += "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
                i = autoincrement;
            } else {
                out += "BIGINT";
            }
            continue;
        } else if (word == "MAX" || word == "MIN") {
            const size_t open = NextSolid(tokens, i + 1);
            int arguments = 0;
            if (open < tokens.size() && tokens[open].text == "(") Closing(tokens, open, arguments);
            if (arguments > 1) {
                out += word == "MAX" ? "GREATEST" : "LEAST";
                continue;
            }
        } else if (word == "RETURNING" && depth == 0) {
            returningAt = out.size();
            inUpsert = false;
        }
        out += token.text;
    }
    if (conflict == OnConflict::None) return out;

    std::string clause = " ON CONFLICT DO NOTHING ";
    if (conflict == OnConflict::Replace) {
        const TableColumns columns = lookUp(table);
        if (columns.key.empty()) throw std::runtime_error("sql: INSERT OR REPLACE into " + table + " without a key");
        std::vector<std::string> taken, defaulted;
        auto isNamed = [&](const std::string& column) {
            return std::any_of(named.begin(), named.end(),
                               [&](const std::string& n) { return Upper(n) == Upper(column); });
        };
        for (const std::string& column : columns.plain) (isNamed(column) ? taken : defaulted).push_back(column);
        if (taken.empty() && defaulted.empty()) {
            clause = " ON CONFLICT (" + Join(columns.key, "@") + ") DO NOTHING ";
        } else {
            std::string sets = Join(taken, "@ = EXCLUDED.@");
            if (!defaulted.empty()) sets += (sets.empty() ? "" : ", ") + Join(defaulted, "@ = DEFAULT");
            clause = " ON CONFLICT (" + Join(columns.key, "@") + ") DO UPDATE SET " + sets + " ";
        }
    }
    if (returningAt != std::string::npos) return out.insert(returningAt, clause.substr(1));
    while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
    return out + clause.substr(0, clause.size() - 1);
}

}  // namespace

std::string TranslateForPostgres(std::string_view sql, const std::function<TableColumns(const std::string&)>& lookUp)
{
    const std::vector<Token> tokens = Tokenize(sql);
    std::string out;
    int parameter = 0;
    std::vector<Token> statement;
    for (const Token& token : tokens) {
        if (token.kind == Token::Kind::Symbol && token.text == ";") {
            out += TranslateStatement(statement, parameter, lookUp) + ";";
            statement.clear();
        } else {
            statement.push_back(token);
        }
    }
    return out + TranslateStatement(statement, parameter, lookUp);
}

}  // namespace store
