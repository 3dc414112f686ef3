/*
 * Sorts a --store argument by its prefix into a SQLite path or a PostgreSQL URI. libpq parses the
 * URI without connecting, and the text is kept as given once no password is found in it.
 */
#include "server/store/StoreAddress.h"

#include <libpq-fe.h>

namespace {

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

std::optional<StoreAddress> StoreAddress::Parse(const std::string& text, std::string& error)
{
    StoreAddress address;
    if (StartsWith(text, "sqlite:")) {
        // Drops the seven characters of the prefix: "sqlite::memory:" leaves ":memory:".
        address.path = text.substr(7);
        if (address.path.empty()) {
            error = "--store sqlite:PATH needs a file";
            return std::nullopt;
        }
        return address;
    }
    if (!StartsWith(text, "postgresql://") && !StartsWith(text, "postgres://")) {
        error = "--store takes sqlite:PATH or a postgresql:// URI";
        return std::nullopt;
    }
    char* message = nullptr;
    PQconninfoOption* options = PQconninfoParse(text.c_str(), &message);
    if (!options) {
        error = "--store: not a PostgreSQL URI" + (message ? ": " + std::string(message) : std::string());
        PQfreemem(message);
        return std::nullopt;
    }
    bool hasPassword = false;
    // The array ends at a null keyword. libpq files a password under one keyword whether it came
    // as user:pw@host or ?password=pw, so both forms are refused.
    for (PQconninfoOption* option = options; option->keyword; ++option)
        hasPassword = hasPassword || (std::string(option->keyword) == "password" && option->val && *option->val);
    PQconninfoFree(options);
    if (hasPassword) {
        error =
            "--store: the URI holds a password; put it in the settings file (localServer.storePassword) or the "
            "password file ($PGPASSFILE) instead";
        return std::nullopt;
    }
    address.kind = Kind::Postgres;
    address.uri = text;
    return address;
}
