#pragma once

#include "base/String.h"

namespace Zeph {

// The fields are spelled as the keys that the native side reads.

struct TD_ChargeData {
    String orderId;
    String productName;
    int money = 0;
    int ug = 0;
    String channelId;
};

struct TD_RewardData {
    int virtualCurrencyMoney = 0;
    String reason;
};

struct TD_PurchaseData {
    String item;
    int itemNumber = 0;
    int priceInVirtualCurrency = 0;
};

struct TD_UserData {
    int item = 0;
    int itemNumber = 0;
};

struct TD_MissFailedData {
    String messionId;
    String cause;
};

/// The game's analytics events, each sent to the native function of its name. Main thread only.
namespace TalkingData {

/// Events are sent only while this is on, as it is at first.
void SetTDOpen(bool open);

void SetLevel(int level);
void SetAccount(const String& accountId);
void SetGameServer(const String& gameServer);
void DoChargeRequest(const TD_ChargeData& chargeData);
void OnChargeSuccess(const String& orderId);
void OnReward(const TD_RewardData& rewardData);
void OnPurchase(const TD_PurchaseData& purchaseData);
void onUse(const TD_UserData& useData);
void onMissBegin(const String& messionId);
void onMissComplete(const String& messionId);
void onMissFailed(const TD_MissFailedData& missFailedData);
void doLogger(const String& funcName, const String& paramsData);

} // namespace TalkingData
} // namespace Zeph
