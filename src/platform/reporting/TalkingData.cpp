/*
 * Hands analytics events to the platform's native side as a function name and one text argument. A
 * single value travels as bare text, while a record goes through Send, which turns it into JSON.
 * Both ways end in doLogger, the one place that tests the openLog flag and calls PlatformSdk.
 */
#include "platform/reporting/TalkingData.h"

#include "base/Format.h"
#include "base/Json.h"
#include "platform/PlatformSdk.h"

namespace Zeph::TalkingData {
namespace {

bool openLog = true;

void Send(const String& funcName, const Json& record)
{
    doLogger(funcName, ToJsonText(record));
}

} // namespace

void SetTDOpen(bool open)
{
    // Takes effect from the next event on; events raised while the flag is off are dropped, not
    // kept for later.
    openLog = open;
}

void SetLevel(int level)
{
    doLogger("setLevel", ToString(level));
}

void SetAccount(const String& accountId)
{
    doLogger("setAccount", accountId);
}

void SetGameServer(const String& gameServer)
{
    doLogger("setGameServer", gameServer);
}

void DoChargeRequest(const TD_ChargeData& chargeData)
{
    // The names bind to the fields by position, so a reordering of TD_ChargeData that swaps money
    // and ug would still compile and send each under the other's key.
    const auto& [orderId, productName, money, ug, channelId] = chargeData;
    Send("doChargeRequest",
        {{"orderId", orderId}, {"productName", productName}, {"money", money}, {"ug", ug}, {"channelId", channelId}});
}

void OnChargeSuccess(const String& orderId)
{
    doLogger("onChargeSuccess", orderId);
}

void OnReward(const TD_RewardData& rewardData)
{
    Send("onReward", {{"virtualCurrencyMoney", rewardData.virtualCurrencyMoney}, {"reason", rewardData.reason}});
}

void OnPurchase(const TD_PurchaseData& purchaseData)
{
    const auto& [item, itemNumber, price] = purchaseData;
    Send("onPurchase", {{"item", item}, {"itemNumber", itemNumber}, {"priceInVirtualCurrency", price}});
}

void onUse(const TD_UserData& useData)
{
    Send("onUse", {{"item", useData.item}, {"itemNumber", useData.itemNumber}});
}

void onMissBegin(const String& messionId)
{
    doLogger("onMissBegin", messionId);
}

void onMissComplete(const String& messionId)
{
    doLogger("onMissionComplete", messionId);
}

void onMissFailed(const TD_MissFailedData& missFailedData)
{
    Send("onMissionFailed", {{"messionId", missFailedData.messionId}, {"cause", missFailedData.cause}});
}

void doLogger(const String& funcName, const String& paramsData)
{
    if (openLog)
        PlatformSdk::GetInstance()->CallNativeFunc(funcName, paramsData);
}

} // namespace Zeph::TalkingData
