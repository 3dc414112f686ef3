// The game server's request handling from any bytes, on an in-memory store: the first byte chooses
// the path, the second the headers (the login token, the request id) and whether the body is sent
// encrypted, as the client does, or as it is; the rest is the body. Every answer is an envelope the
// client reads, and none is an internal error: bad input is answered as bad input.
#include <array>
#include <memory>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "protocol/AES.h"
#include "protocol/ApiPaths.h"
#include "protocol/WireEnvelope.h"
#include "server/GameDatabase.h"
#include "server/GameServer.h"

namespace {

constexpr const char* Key = "cUwmnKV33jX8ITh2wgFNKzmyoQMDvoPfz9CO0jzasck=";

// The paths with rules, in a fixed order so that kept inputs keep their path; other bytes pick any.
constexpr std::array<std::string_view, 8> RuledPaths = {
    ApiPaths::Login,    ApiPaths::Register,  ApiPaths::UserInfo,        ApiPaths::Seed,
    ApiPaths::BhReport, ApiPaths::StageInfo, ApiPaths::TaskClaimReward, ApiPaths::AdInstage};

struct Fixture {
    std::unique_ptr<GameServer> server;
    std::string token;
};

std::string Send(GameServer& server, std::string_view path, const std::string& body, const std::string& token,
                 const std::string& requestId, bool encrypt)
{
    httplib::Request request;
    request.path = std::string(path);
    request.headers.emplace(std::string(ApiHeaders::Token), token);
    if (!requestId.empty()) request.headers.emplace(std::string(ApiHeaders::RequestId), requestId);
    request.body = encrypt ? AES::Encrypt(body, Key).Value() : body;
    httplib::Response response;
    server.HandleApi(std::string(path), request, response);
    auto plain = AES::Decrypt(response.body, Key);
    FUZZ_CHECK(static_cast<bool>(plain));
    return plain.Value();
}

Fixture& Shared()
{
    static Fixture fixture = [] {
        Fixture made;
        ServerSettings settings;
        settings.aesKey = Key;
        std::string error;
        auto tables = ServerTables::Load(KINGDOMS_TABLES_DIR, error);
        FUZZ_CHECK(tables.has_value());
        auto config = GameConfigFile::Load(KINGDOMS_GAME_CONFIG, error);
        FUZZ_CHECK(config.has_value());
        auto database = std::make_unique<GameDatabase>();
        FUZZ_CHECK(database->Open(":memory:", error));
        made.server =
            std::make_unique<GameServer>(settings, std::move(*tables), std::move(*config), std::move(database));
        const std::string device = R"({"channel":"guest","openId":"fuzz-device","platform":"android"})";
        Send(*made.server, ApiPaths::Register, device, "", "", true);
        auto login = nlohmann::json::parse(Send(*made.server, ApiPaths::Login, device, "", "", true));
        made.token = login["data"]["token"];
        return made;
    }();
    return fixture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::QuietLog();
    if (size < 2) return 0;
    Fixture& fixture = Shared();
    const std::string_view path =
        data[0] < RuledPaths.size() ? RuledPaths[data[0]] : ApiPaths::All[data[0] % ApiPaths::All.size()];
    const std::uint8_t headers = data[1];
    const std::string token = (headers & 3) == 1 ? fixture.token : (headers & 3) == 2 ? "not-a-token" : "";
    // A few ids only, so that resends and reuses with another body happen.
    const std::string requestId = headers & 4 ? "fuzz-" + std::to_string(headers >> 4) : "";
    const bool encrypt = !(headers & 8);
    const std::string body(fuzz::Text(data + 2, size - 2));

    const std::string plain = Send(*fixture.server, path, body, token, requestId, encrypt);
    const WireEnvelope::Parsed envelope = WireEnvelope::Parse(plain);
    FUZZ_CHECK(envelope.answer.has_value());
    FUZZ_CHECK(envelope.answer->code != 50000);
    return 0;
}
