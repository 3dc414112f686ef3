/*
 * Carries each API call from its encrypted body to its encrypted answer. HandleApi looks for an
 * armed fault, decrypts and checks the body, and lets Answer find the player, replay a stored
 * answer or run Dispatch inside one retried transaction. The constructor builds the rule objects
 * in dependency order and links them through callbacks, so that one stored round feeds rankings,
 * challenges and achievements. All rules read the time through NowMillis, which the test clock can
 * shift. Ranking changes stay pending until the transaction has committed, and Bind has to come
 * before Serve.
 */
#include "server/GameServer.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/AppData.h"
#include "engine/Crypto.h"
#include "engine/Log.h"
#include "engine/Record.h"
#include "protocol/AES.h"
#include "protocol/ApiPaths.h"
#include "protocol/BoundedJson.h"
#include "protocol/WireEnvelope.h"
#include "server/BoundedHttpServer.h"

namespace {

constexpr const char* BodyType = "text/plain; charset=utf-8";
constexpr size_t MaxBodyBytes = 1024 * 1024;
// The client resends a call for far less than a day; its stored answer is kept that long.
constexpr int64_t AnswerKeptMillis = 24 * 60 * 60 * 1000;
// Shortest gap between two clean-ups of stored answers. It may be far shorter than the keeping
// time, because an expired row still present is also recognised when its request is looked up.
constexpr int64_t PruneEveryMillis = 60 * 1000;

// These paths get past the login check in Answer although their token gives player 0.
bool IsAccountEntry(std::string_view path)
{
    return path == ApiPaths::Login || path == ApiPaths::Register;
}

// Login answers carry a fresh token, which is never stored: a resent login simply logs in again.
bool KeepsAnswer(std::string_view path)
{
    // Register is kept, so a resend with the same request id and body gets the stored answer
    // instead of being dispatched a second time.
    return path != ApiPaths::Login;
}

}  // namespace

// The parameters are moved into the members first, in declaration order, so the connection limits
// must be read from the member settings: settings_ is already emptied by then. The http member is
// declared last and is therefore destroyed first, before the rules its handlers use.
GameServer::GameServer(ServerSettings settings_, ServerTables tables_, GameConfigFile config_,
                       std::unique_ptr<GameDatabase> database_)
    : settings(std::move(settings_)),
      tables(std::move(tables_)),
      config(std::move(config_)),
      database(std::move(database_)),
      http(std::make_unique<BoundedHttpServer>(
          ConnectionLimits{settings.backlog, settings.workers, settings.connectionsPerAddress,
                           settings.keepAliveSeconds, settings.requestTimeoutSeconds, MaxBodyBytes}))
{
    // Comes first because the account, challenge and economy rules take a reference to it.
    // GameRules itself keeps references to the tables and settings members, so those must outlive
    // it.
    rules = std::make_unique<GameRules>(*database, tables, settings, [this] { return NowMillis(); });
    accounts = std::make_unique<AccountRules>(*database, *rules, settings, [this] { return NowMillis(); });
    mail = std::make_unique<MailRules>(*database, tables, [this] { return NowMillis(); });
    std::string drawError;
    // A missing file leaves the defaults without an error; only a file that is there but unusable
    // is logged below. Neither case stops the server.
    HeroDrawConfig draw =
        HeroDrawConfig::Load(engine::AppData::BinaryFolder() + "/server-data/herodraw.json", drawError);
    if (!drawError.empty()) engine::Log::Error("kingdoms-server: " + drawError);
    // The price and the free draws are the game configuration's, the values the client shows.
    draw.heroPrice = config.Exchange("heroPrice");
    // Both values replace what the file gave, so starterStars is the only setting of herodraw.json
    // that has an effect here.
    draw.freeDraws = config.Exchange("freeHeroLimit");
    heroes = std::make_unique<HeroRules>(*database, tables, std::move(draw));
    lobby = std::make_unique<LobbyRules>(*database, config, tables, settings, [this] { return NowMillis(); });
    // Needs rules to exist, since it sets their callback. The mail callback reaches the mail
    // member through this when a reward is sent, not while the wiring runs.
    WireRankings();
    economy = std::make_unique<EconomyRules>(*database, config, *rules, *lobby, settings.testControl,
                                             [this] { return NowMillis(); });
    Route();
}

namespace {

// Turns a load failure into an exception, because the delegating constructor below needs a
// configuration value and has no other way to report the reason.
GameConfigFile ShippedConfig()
{
    std::string error;
    auto config = GameConfigFile::Load(GameConfigFile::DefaultPath(), error);
    if (!config) throw std::runtime_error(error);
    return std::move(*config);
}

}  // namespace

// ShippedConfig runs while the arguments are evaluated, so a throw happens before any member is
// built or any table is touched by the rules.
GameServer::GameServer(ServerSettings settings_, ServerTables tables_, std::unique_ptr<GameDatabase> database_)
    : GameServer(std::move(settings_), std::move(tables_), ShippedConfig(), std::move(database_))
{}

// Defaulted here and not in the header, where BoundedHttpServer is only declared: unique_ptr needs
// the complete type to delete it.
GameServer::~GameServer() = default;

// Builds achievements, then the ranks that refer to them, then the challenges, and last sets the
// callbacks that use all three.
void GameServer::WireRankings()
{
    std::string error;
    std::vector<int32_t> achievementIds = AchievementRules::LoadIds(settings.tablesDir, error);
    // A failed load is logged only; the server goes on with the ids that were returned.
    if (!error.empty()) engine::Log::Error("kingdoms-server: " + error);
    achievements = std::make_unique<AchievementRules>(*database, std::move(achievementIds), tables.MaxDifficulty());
    ranks = std::make_unique<RankRules>(
        *database, *achievements, WeeklyRankBands::From(config), [this] { return NowMillis(); },
        [this](int64_t player, const std::string& title, const std::string& content,
               const std::vector<LongIdAndLongValue>& rewards) {
            // The ranks know nothing of mail: each reward's id and value is copied into an
            // attachment here.
            std::vector<S2CAttachements> attachments;
            for (const LongIdAndLongValue& reward : rewards) attachments.push_back({reward.Id, reward.Value});
            mail->SendSystemMail(player, title, content, attachments);
        });
    challenges =
        std::make_unique<SeedChallengeRules>(*database, *rules, config.CreateModels(), [this] { return NowMillis(); });
    // Runs inside the report's transaction, so what the listeners write to the database commits or
    // is undone together with the round.
    rules->onRoundStored = [this](int64_t player, const std::string& uniqueId, int32_t stage, int32_t level,
                                  const nlohmann::ordered_json& entry) {
        auto run = database->Prepare("SELECT stage_type FROM runs WHERE unique_id = ?");
        run.Bind(1, uniqueId);
        // Without a run row there is no stage type, and none of the three listeners hears of the
        // round.
        if (!run.Step()) return;
        const auto stageType = static_cast<int32_t>(run.Int(0));
        ranks->OnRound(player, stageType, stage, level, entry);
        // Only a JSON true counts as a pass. A missing member, or 1 or "true" in its place, is
        // passed on as a lost round.
        const auto pass = entry.find("pass");
        challenges->OnRound(player, uniqueId, stage, level,
                            pass != entry.end() && pass->is_boolean() && pass->get<bool>(), entry);
        achievements->OnRound(player, uniqueId, stageType, stage, entry, NowMillis());
    };
    challenges->onWon = [this](int64_t player) { achievements->OnSeedChallengeWon(player, NowMillis()); };
}

int64_t GameServer::NowMillis() const
{
    // Wall-clock time, so it can step backwards even without the test offset. An offset of 86400
    // seconds adds 86400000 here and moves the rules one day ahead.
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    return now.count() + clockOffsetMillis.load();
}

int GameServer::Bind(std::string& error)
{
    return http->BindExclusive(settings.host, settings.port, error);
}

void GameServer::Serve()
{
    // Blocks the calling thread until the server stops, so Stop has to come from another thread.
    http->listen_after_bind();
}

void GameServer::Stop()
{
    http->stop();
}

bool GameServer::Serving() const
{
    return http->is_running();
}

void GameServer::Route()
{
    for (std::string_view path : ApiPaths::All) {
        const std::string route(path);
        // The handler captures its own copy of the path, as it outlives this loop.
        http->Post(route, [this, route](const httplib::Request& request, httplib::Response& response) {
            HandleApi(route, request, response);
        });
    }
    // With test control off the paths below get no handler at all.
    if (!settings.testControl) return;

    // Test answers are plain JSON, neither encrypted nor wrapped in an envelope. The handlers copy
    // this lambda because it is local to Route.
    auto plain = [](httplib::Response& response, const std::string& json) {
        response.set_content(json, "application/json");
    };
    http->Post("/test/fault", [this, plain](const httplib::Request& request, httplib::Response& response) {
        // Parsing without exceptions gives a discarded value for bad JSON, which is not an object;
        // such a body goes on to Arm, whose refusal is answered with status 400.
        nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (body.is_object() && body.value("clear", false)) {
            faults.Clear();
            plain(response, R"({"ok":true})");
            return;
        }
        std::string error;
        if (!faults.Arm(request.body, error)) {
            response.status = 400;
            plain(response, nlohmann::json{{"error", error}}.dump());
            return;
        }
        plain(response, R"({"ok":true})");
    });
    http->Post("/test/clock", [this, plain](const httplib::Request& request, httplib::Response& response) {
        nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        const int64_t offset = body.is_object() ? body.value("offsetSeconds", int64_t{0}) : 0;
        // Replaces the offset instead of adding to it: 3600 followed by 60 leaves the clock 60000
        // ms ahead. A body without offsetSeconds puts it back to system time.
        clockOffsetMillis = offset * 1000;
        plain(response, R"({"ok":true})");
    });
    http->Post("/test/seed", [this, plain](const httplib::Request& request, httplib::Response& response) {
        nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        // A missing seed or a body that is no object gives 0, which returns new runs to random
        // seeds.
        rules->FixSeed(body.is_object() ? body.value("seed", 0) : 0);
        plain(response, R"({"ok":true})");
    });
    http->Post("/test/player", [this, plain](const httplib::Request& request, httplib::Response& response) {
        // Taken outside Retrying, so all attempts run within the same turn.
        auto turn = TakeTurn();
        plain(response, database->Retrying([&] { return rules->SeedPlayer(request.body); }));
    });
    http->Post("/test/state", [this, plain](const httplib::Request& request, httplib::Response& response) {
        nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        auto turn = TakeTurn();
        const int64_t player = body.is_object() ? body.value("id", int64_t{0}) : 0;
        plain(response, database->Retrying([&] {
            GameDatabase::Transaction transaction(*database);
            return rules->PlayerState(player);
        }));
    });
}

void GameServer::SendEnvelope(httplib::Response& response, const std::string& envelope)
{
    // When encryption fails the answer has an empty body.
    auto cipher = AES::Encrypt(envelope, settings.aesKey);
    response.set_content(cipher ? cipher.Value() : std::string(), BodyType);
}

// True when the fault is the whole answer.
bool GameServer::ApplyFault(const Fault& fault, httplib::Response& response)
{
    // All kinds but Delay replace the answer before the body is even decrypted, so the call leaves
    // no trace in the database.
    switch (fault.kind) {
        case Fault::Kind::Drop:
            // Headers promise a body that never comes: the client sees the connection cut.
            response.set_content_provider(64, BodyType, [](size_t, size_t, httplib::DataSink&) { return false; });
            return true;
        case Fault::Kind::Delay:
            // Sleeps before HandleApi reaches TakeTurn, so a delayed call holds up its own thread
            // but not the requests waiting for the lock. The real answer follows.
            std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
            return false;
        case Fault::Kind::Status:
            response.status = fault.status;
            response.set_content("injected server error", BodyType);
            return true;
        case Fault::Kind::NotBase64:
            response.set_content("%%% this is not base64 %%%", BodyType);
            return true;
        case Fault::Kind::RandomBase64:
            response.set_content(engine::Base64Encode(engine::SecureRandomBytes(37)), BodyType);
            return true;
        case Fault::Kind::CipherNotJson:
            // This and the cases below encrypt properly: the client's decryption succeeds and the
            // defect shows only when it reads the text, the code or the data.
            SendEnvelope(response, "this answer is not JSON");
            return true;
        case Fault::Kind::NoCode:
            SendEnvelope(response, R"({"message":"an answer without a code"})");
            return true;
        case Fault::Kind::DataString:
            SendEnvelope(response, R"({"code":0,"message":"","data":"a text where an object belongs"})");
            return true;
        case Fault::Kind::Code:
            SendEnvelope(response, WireEnvelope::Make(fault.code, fault.message));
            return true;
    }
    return false;
}

void GameServer::HandleApi(const std::string& path, const httplib::Request& request, httplib::Response& response)
{
    // Returns only when the fault is the whole answer; after a delay the call continues normally.
    if (auto fault = faults.Take(path); fault && ApplyFault(*fault, response)) return;
    const std::string token = request.get_header_value(std::string(ApiHeaders::Token));
    const std::string requestId = request.get_header_value(std::string(ApiHeaders::RequestId));
    std::string envelope;
    if (auto body = AES::Decrypt(request.body, settings.aesKey); !body) {
        // Refusals travel as encrypted envelopes like any other answer, with the reason in the
        // code and not in the HTTP status.
        envelope = WireEnvelope::Make(ServerCode::BadRequest, "请求无法解密");
    } else if (!BoundedJson::WithinDepth(body.Value())) {
        // Depth is checked before any rule parses the text, so deep nesting never reaches their
        // parsers.
        envelope = WireEnvelope::Make(ServerCode::BadRequest, "请求数据嵌套过深");
    } else {
        try {
            envelope = Answer(path, token, requestId, body.Value());
        } catch (const std::exception& e) {
            // The cause goes to the log, while the client gets only a general message with code
            // 50000.
            engine::Log::Error("kingdoms-server: " + path + ": " + e.what());
            envelope = WireEnvelope::Make(50000, "服务器内部错误");
        }
    }
    SendEnvelope(response, envelope);
}

std::unique_lock<std::mutex> GameServer::TakeTurn()
{
    // The lock comes back unowned when the store runs requests side by side. Callers must keep the
    // result in a named variable, since the turn ends when it is destroyed.
    std::unique_lock lock(stateMutex, std::defer_lock);
    if (database->SerialisesRequests()) lock.lock();
    return lock;
}

std::string GameServer::Answer(const std::string& path, const std::string& token, const std::string& requestId,
                               const std::string& body)
{
    auto turn = TakeTurn();
    const int64_t player = rules->PlayerOfToken(token);
    // Only the account entries work without a login, and error reports sent before one.
    const bool errorBeforeLogin = path == ApiPaths::BhReport && token.empty();
    // An error report without a token passes as player 0, but one with an unknown token is refused
    // with 10000, as its token is not empty.
    if (!IsAccountEntry(path) && player == 0 && !errorBeforeLogin)
        return WireEnvelope::Make(ServerCode::TokenInvalid, "登录已失效，请重新登录");

    // Without a request id nothing is looked up or stored, and a resend is carried out again.
    const bool keep = !requestId.empty() && KeepsAnswer(path);
    // Taken from the decrypted text, so the comparison does not depend on the ciphertext of a
    // resend.
    const std::string bodyHash = engine::Sha256Hex(body);
    // Read once, so that every attempt judges expiry by the same moment and stores the same time.
    const int64_t now = NowMillis();
    if (keep) PruneAnswers(now);
    // The whole request is one transaction, run again from its start when a concurrent one (on this
    // instance or another) won a conflict. The stored answer is looked for before it, in the player's
    // turn: on PostgreSQL a serializable read of a key that is not there would conflict with every
    // request storing an answer beside it. The key is the guard: of a resend reaching two instances
    // at once, the second to store its answer fails, runs again and finds the first's.
    const GameDatabase::Turn playersTurn(*database, player);
    // Set by Dispatch through the lambda. If the first attempt finds a stored answer it stays 0,
    // and ApplyPending then has nothing from this request to apply.
    int code = 0;
    // Rankings changed by a request reach memory only once it has committed; an attempt run again
    // starts from what memory holds.
    struct PendingRanks {
        RankRules& ranks;
        // Covers the ways out that skip ApplyPending: an exception, or an answer with a code other
        // than 0. It runs before the turns are released, as locals are destroyed in reverse order.
        ~PendingRanks() { ranks.DropPending(); }
    } pendingRanks{*ranks};
    std::string envelope = database->Retrying([&] {
        ranks->DropPending();
        bool expired = false;
        if (keep) {
            auto stored = database->Prepare(
                "SELECT player_id, body_hash, answer, stored_ms FROM answers WHERE request_id = ? AND path = ?");
            stored.Bind(1, requestId).Bind(2, path);
            if (stored.Step()) {
                // Pruning is only occasional, so an expired row may still be here. An answer
                // stored at 1000000 expires when now reaches 87400000.
                expired = stored.Int(3) <= now - AnswerKeptMillis;
                // A request id belongs to one player and one body; reusing it otherwise is refused
                // instead of handing out an answer made for something else.
                if (!expired && (stored.Int(0) != player || stored.Text(1) != bodyHash))
                    return WireEnvelope::Make(ServerCode::BadRequest, "请求编号已用于另一请求");
                if (!expired) return stored.Text(2);
            }
        }
        GameDatabase::Transaction transaction(*database);
        // The old row must go before the insert below, which uses the same key. Sharing the
        // transaction means a failed attempt keeps the old row.
        if (expired)
            database->Prepare("DELETE FROM answers WHERE request_id = ? AND path = ?")
                .Bind(1, requestId)
                .Bind(2, path)
                .Step();
        // Inside the transaction, so an attempt run again repeats it; requests without a player
        // skip it.
        if (player != 0) ranks->Rollover();
        const Reply reply = Dispatch(path, player, body);
        code = reply.code;
        std::string made = WireEnvelope::Make(reply.code, reply.message, reply.dataJson);
        // Refusals are stored too: a resend of a purchase refused for lack of diamonds gets the
        // same refusal, even if the wallet has been filled since.
        if (keep)
            database
                ->Prepare(
                    "INSERT INTO answers(request_id, path, player_id, body_hash, answer, stored_ms) "
                    "VALUES(?, ?, ?, ?, ?, ?)")
                .Bind(1, requestId)
                .Bind(2, path)
                .Bind(3, player)
                .Bind(4, bodyHash)
                .Bind(5, made)
                .Bind(6, now)
                .Step();
        // Commits whatever the code is, as a refusal's stored answer would otherwise be lost.
        transaction.Commit();
        return made;
    });
    if (code == 0) ranks->ApplyPending();
    engine::Log::Info("kingdoms-server: " + path + " player " + std::to_string(player) + " code " +
                      std::to_string(code));
    return envelope;
}

// Answers older than the resend window go, at most once a minute on each instance (the clock may jump
// with the test clock, in either direction), in a transaction of their own.
void GameServer::PruneAnswers(int64_t now)
{
    int64_t last = lastPruneMillis.load();
    // With last at 1000000, a call at 1059999 returns and one at 1060000 prunes. A time before
    // last also prunes, otherwise a clock set back would stop the clean-up until it caught up.
    if (now >= last && now - last < PruneEveryMillis) return;
    // Of several threads arriving together only the one that swaps the time goes on; the others
    // leave the work to it.
    if (!lastPruneMillis.compare_exchange_strong(last, now)) return;
    database->Retrying([&] {
        GameDatabase::Transaction transaction(*database);
        database->Prepare("DELETE FROM answers WHERE stored_ms <= ?").Bind(1, now - AnswerKeptMillis).Step();
        transaction.Commit();
    });
}

// Runs inside Answer's transaction. A new path needs an entry in ApiPaths::All to be routed and a
// branch here to be answered.
Reply GameServer::Dispatch(const std::string& path, int64_t player, const std::string& body)
{
    if (path == ApiPaths::Login) return accounts->Login(body);
    if (path == ApiPaths::Register) return accounts->Register(body);
    if (path == ApiPaths::UpdateInfo) return accounts->UpdateInfo(player, body);
    if (path == ApiPaths::LoginOut) return accounts->LoginOut(player);
    if (path == ApiPaths::UserInfo) return rules->UserInfo(player);
    if (path == ApiPaths::Seed) {
        // Parsed here only to choose the rules: mode 2 goes to the challenges. A body that cannot
        // be read falls to the normal seed call, which makes the answer.
        const auto seed = engine::FromJson<::Seed>(body);
        if (seed && seed->stageMode == 2) return challenges->Seed(player, body);
        return rules->Seed(player, body);
    }
    if (path == ApiPaths::BhReport) return rules->Report(player, body);
    if (path == ApiPaths::StageInfo) return rules->StageStat(player);
    if (path == ApiPaths::TaskClaimReward) return economy->ClaimReward(player, body);
    if (path == ApiPaths::AdInstage) return rules->AdInstage(player);
    if (path == ApiPaths::RkList) return ranks->List(player, body);
    if (path == ApiPaths::StageHistory) return challenges->StageHistory(player, body);
    if (path == ApiPaths::PkCreate) return challenges->Create(player, body);
    if (path == ApiPaths::PkList) return challenges->List(player, body);
    if (path == ApiPaths::PkDetail) return challenges->Detail(player, body);
    if (path == ApiPaths::PkChallenge) return challenges->Join(player, body);
    if (path == ApiPaths::PkchlgMylist) return challenges->MyAttempts(player, body);
    if (path == ApiPaths::AchievementGet) return achievements->List(player);
    if (path == ApiPaths::AchievementPut) return achievements->Put(player, body, NowMillis());
    if (path == ApiPaths::MailList) return mail->List(player, body);
    if (path == ApiPaths::MailDetail) return mail->Detail(player, body);
    if (path == ApiPaths::MailRewards) return mail->Claim(player, body);
    if (path == ApiPaths::MailDelete) return mail->Delete(player, body);
    if (path == ApiPaths::MailSend) return mail->Send(player, body);
    if (path == ApiPaths::CouponOpen) return mail->OpenCoupon(player, body);
    if (path == ApiPaths::ShopConfig) return economy->ShopConfig(player);
    if (path == ApiPaths::TaskCheckinGet) return lobby->CheckinGet(player);
    if (path == ApiPaths::TaskList) return economy->TaskList(player, body);
    if (path == ApiPaths::TaskCheckinAdd) return economy->CheckinAdd(player);
    if (path == ApiPaths::ResetCheckin) return economy->ResetCheckin(player);
    if (path == ApiPaths::AssetsAd) return economy->AssetsAd(player, body);
    if (path == ApiPaths::AssetsExchange) return economy->AssetsExchange(player, body);
    if (path == ApiPaths::HeroOwn) return heroes->Own(player);
    if (path == ApiPaths::HeroBuy) return heroes->Buy(player, body);
    // Reached by a routed path without a branch: the client gets code 40400 in a normal envelope.
    return Reply::Error(ServerCode::NotAvailable, "本地服务器暂未提供此功能：" + path);
}
