// The seed-challenge operations of the API client: each posts its request with resends and hands the
// answer's data text to the callback on success only.
#include "engine/Record.h"
#include "net/NetManager.h"
#include "net/transport/HttpHelper.h"
#include "net/transport/HttpServiceApi.h"

namespace {

// The request is turned into JSON before the call returns, so the caller's object need not outlive
// it; the callback and the action are kept by the helper.
template <class Request>
void PostRaw(std::string url, const Request& request, NetManager::TextCallback callback,
             NetManager::FailAction onFail = nullptr)
{
    auto helper = HttpHelper::Create();
    // Refusal and loss are separate hooks of the helper, so the one action is given to both. This
    // one takes a copy and has to come before SendJson, which moves the action away.
    if (onFail) helper->SetRefusedAction(onFail);
    helper->SendJson(
        std::move(url), engine::ToJson(request),
        [callback = std::move(callback)](const std::optional<std::string>& data) {
            // An answer without data still counts as success and arrives as empty text, so a
            // callback that parses must cope with "".
            if (callback) callback(data.value_or(""));
        },
        std::move(onFail), true);
}

}  // namespace

void NetManager::PkList(const PkListReq& request, TextCallback callback)
{
    PostRaw(HttpServiceApi::PkList(), request, std::move(callback));
}

void NetManager::PkDetail(const PkDetailReq& request, TextCallback callback)
{
    PostRaw(HttpServiceApi::PkDetail(), request, std::move(callback));
}

void NetManager::StageHistory(const StageHistoryReq& request, TextCallback callback)
{
    PostRaw(HttpServiceApi::StageHistory(), request, std::move(callback));
}

void NetManager::PkCreate(const PkCreateReq& request, TextCallback callback, FailAction onFail)
{
    // The one operation here that passes a failure action; for the others a lost or refused call
    // ends without telling the caller.
    PostRaw(HttpServiceApi::PkCreate(), request, std::move(callback), std::move(onFail));
}

void NetManager::PkchlgMylist(const PkchlgMylistReq& request, TextCallback callback)
{
    PostRaw(HttpServiceApi::PkchlgMylist(), request, std::move(callback));
}
