// The card, equipment and training kinds: the builders of their OWN rows and their reply routes.
#include <algorithm>
#include <string>

#include "club/KVTClubManager.h"
#include "data/Debug.h"
#include "engine/text/Text.h"
#include "server/KVTReply.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTWebServer.h"
#include "server/catalogue/KVTCatalogue.h"
#include "server/catalogue/KVTCatalogueEffects.h"
#include "server/receivers/KVTCtrlPopupAddupReceiver.h"
#include "server/receivers/KVTCtrlPopupCabinetReceiver.h"
#include "server/receivers/KVTCtrlPopupCabinetSellReceiver.h"
#include "server/receivers/KVTCtrlPopupCombineReceiver.h"
#include "server/receivers/KVTCtrlPopupDetailReceiver.h"
#include "server/receivers/KVTCtrlPopupEnhanceReceiver.h"
#include "server/receivers/KVTCtrlPopupExchangeReceiver.h"
#include "server/receivers/KVTCtrlPopupExpAddReceiver.h"
#include "server/receivers/KVTCtrlPopupItemDescReceiver.h"
#include "server/receivers/KVTPanelCabinetReceiver.h"
#include "shell/KVTReplyList.h"

namespace {

// The target, the material count and one key per material card ("<prefix>{0}", 0 to n - 1); a
// count beyond the cards handed over sends the cards there are.
KVTRequestParams MaterialFields(int32_t target, std::u16string_view countField, int32_t count,
                                std::u16string_view idFormat, const std::vector<int32_t>& ids) {
  const int32_t n = std::clamp(count, 0, static_cast<int32_t>(ids.size()));
  KVTRequestParams params{{u"TargetPlayerID", target}, {std::u16string(countField), n}};
  for (int32_t i = 0; i < n; ++i)
    params.push_back({engine::text::Format(std::u16string(idFormat), engine::text::ToString(int64_t{i})), ids[i]});
  return params;
}

}  // namespace

// ---------------------------------------------------------------- builders

void KVTWebServer::RequestWebServerAddup(int32_t nTargetPlayerID, int32_t nAddupCount,
                                         const std::vector<int32_t>& nAddupPlayerID) {
  RequestWebServer(eKVTMessage::Addup,
                   MaterialFields(nTargetPlayerID, u"AddupCount", nAddupCount, u"AddupPlayerID{0}", nAddupPlayerID));
}

void KVTWebServer::RequestWebServerExpTransfer(int32_t nTargetPlayerID, int32_t nExpTransferCount,
                                               const std::vector<int32_t>& nExpTransferPlayerID) {
  RequestWebServer(eKVTMessage::ExpTransfer, MaterialFields(nTargetPlayerID, u"ExpTransferCount", nExpTransferCount,
                                                            u"ExpTransferPlayerID{0}", nExpTransferPlayerID));
}

// ---------------------------------------------------------------- reply routes
//
// Records are read first, then the screens and popups are called in the order of their rows,
// then the follow-up requests go out. A reply with a missing or short record ends before anything
// is applied or requested. A success whose list is empty has still spent or granted on the
// server: the popup that shows the first record is skipped, the follow-up read still goes out.

namespace {

using namespace kvt::catalogue;
using R = KVTReply;

KVTWebServer* Server() { return KVTWebServer::inst(); }
void RequestClubData() { Server()->RequestWebServerMyClubData(); }

// A growth dialog of the card screen takes the first card of the reply's list.
template <class Dialog, void (Dialog::*Take)(const CPlayer&)>
void OnGrowth(const KVTReply& reply) {
  const CPlayerList players(reply.json);
  if (const auto grown = R::FirstOrLog(players))
    if (auto* dialog = EnabledPanelPart<Dialog>(eKVTPanel::Player)) (dialog->*Take)(*grown);
  RequestClubData();
}

KVTCtrlPopupDetailReceiver* Detail() { return R::PopupReceiver<KVTCtrlPopupDetailReceiver>(eCtrl::PopupDetail); }

// The detail popup's refresh after a reply, run on the server client's object.
void RefreshDetail(eKVTMessage kind, int32_t value) {
  if (auto* detail = Detail()) StartOnServerClient(detail->OnUpdatePopupData(kind, value), "OnUpdatePopupData");
}

KVTCtrlPopupExchangeReceiver* Exchange() {
  return EnabledPanelPart<KVTCtrlPopupExchangeReceiver>(eKVTPanel::Player);
}
KVTCtrlPopupItemDescReceiver* ItemDesc() {
  return R::PopupReceiverIfShown<KVTCtrlPopupItemDescReceiver>(eCtrl::PopupItemDesc);
}

// ---- card growth and card changes

void OnClubDataOnly(const KVTReply&) { RequestClubData(); }

void OnChangePlayerSkill(const KVTReply&) {
  RefreshDetail(eKVTMessage::ChangePlayerSkill, -1);
  RequestClubData();
}

void OnChangePlayerName(const KVTReply&) {
  ToastClientMessage(u"save");
  RequestClubData();
}

constexpr int kSoldCardMessage = 36;  // client message: the card was sold

void OnSellPlayerCard(const KVTReply&) {
  ToastClientMessage(kSoldCardMessage);
  RequestClubData();
}

void OnExchangeInfo(const KVTReply& reply) {
  const CExchangeInfo info(reply.json);
  if (auto* dialog = Exchange()) dialog->OnReciveExchange(info);
}

void OnExchange(const KVTReply& reply) {
  const CPlayerList players(reply.json);
  const CExchangeInfo info(reply.json);
  const auto target = R::FirstOrLog(players);
  if (auto* dialog = Exchange()) {
    if (target) dialog->SetVirtualTargetCard(*target);
    dialog->OnReciveExchange(info);
  }
  RequestClubData();
}

void OnExchangeConfirmation(const KVTReply&) { Server()->RequestWebServerExchangeInfo(); }

void OnExchangePlayerShuffle(const KVTReply& reply) {
  const CExchangeInfo info(reply.json);
  if (auto* dialog = Exchange()) dialog->OnReciveExchange(info);
  Server()->RequestWebServerMyClubInfo();
}

void OnChangePrivateTactics(const KVTReply&) {
  RequestClubData();
  ToastClientMessage(u"save");
}

// ---- training camps

// Before the result: the club record and the player list are stored whatever the result. A
// refused reply that carries neither (or no cards) changes nothing and keeps its result toast.
void OnTrainingCampList(const KVTReply& reply) {
  CClubInfo club;
  CPlayerList players;
  try {
    club = CClubInfo(reply.json);
    players = CPlayerList(reply.json);
    R::RequireFirst(players);  // a club never has no cards
  } catch (const CRecordError& e) {
    if (reply.result == 0) throw;
    Debug::Log(engine::text::Format(u"TrainingCampList: refused without its records ({0})",
                                    engine::text::FromUtf8(e.what())));
    return;
  }
  KVTClubManager* cm = KVTClubManager::inst();
  cm->ReplaceMyClub(std::move(club));
  cm->ReplaceMyPlayerList(std::move(players));
}

void OnTrainingCampComplete(const KVTReply& reply) {
  if (auto* detail = Detail()) detail->OnSuccessTrainingCampComplete(reply.result);
}

void OnTrainingCampCancel(const KVTReply& reply) {
  if (auto* detail = Detail()) detail->OnSuccessTrainingCampCancel(reply.result);
}

// ---- equipment

// The storage screen, while shown, takes the player list too; otherwise the choose-equipment
// popup takes the storage list and the player list stays.
void OnCabinetList(const KVTReply& reply) {
  CClubInfo club(reply.json);
  CCabinetList cabinets(reply.json);
  KVTPanel* screen = R::EnabledPanel(eKVTPanel::Cabinet);
  CPlayerList players;
  if (screen) {
    players = CPlayerList(reply.json);
    R::RequireFirst(players);  // a club never has no cards
  }
  KVTClubManager* cm = KVTClubManager::inst();
  cm->ReplaceMyClub(std::move(club));
  if (screen) {
    cm->ReplaceMyPlayerList(std::move(players));
    screen->SetList(KVTMakeReplyList(std::move(cabinets)));
  } else if (auto* popup = R::PopupReceiver<KVTCtrlPopupCabinetReceiver>(eCtrl::PopupCabinet)) {
    popup->SetList(cabinets);
  }
}

void OnSellEquipment(const KVTReply&) {
  if (auto* popup = ItemDesc()) popup->OnSuccessSell();
  RequestClubData();
}

// "Param": 0 the upgrade succeeded, any other value it failed; the storage is read again.
void OnUpgradeEquipment(const KVTReply& reply) {
  const CCabinetList cabinets(reply.json);
  if (const CCabinet* item = R::FirstOrLog(cabinets))
    if (auto* popup = ItemDesc()) popup->OnSuccessUpgrade(*item, reply.param);
  Server()->RequestWebServerCabinetList();
}

void OnWearEquipment(const KVTReply&) {
  if (auto* popup = R::PopupReceiver<KVTCtrlPopupCabinetReceiver>(eCtrl::PopupCabinet)) popup->OnSuccessEquip();
  RequestClubData();
}

void OnPlayerUpgradeEquipment(const KVTReply& reply) {
  const CCabinetList cabinets(reply.json);
  RefreshDetail(eKVTMessage::PlayerUpgradeEquipment, reply.param);
  if (const CCabinet* item = R::FirstOrLog(cabinets))
    if (auto* popup = ItemDesc()) popup->OnSuccessUpgrade(*item, reply.param);
  RequestClubData();
}

void OnSellEquipmentGrade(const KVTReply& reply) {
  if (auto* popup = R::PopupReceiverIfShown<KVTCtrlPopupCabinetSellReceiver>(eCtrl::PopupCabinetSell))
    popup->OnSuccessSell(reply.param);
  Server()->RequestWebServerCabinetList();
}

void OnCombineEquipment(const KVTReply& reply) {
  const CCabinetList cabinets(reply.json);
  if (auto* screen = R::PanelReceiver<KVTPanelCabinetReceiver>(eKVTPanel::Cabinet)) screen->OnSuccessCombine(cabinets);
}

// ---- sockets

constexpr int32_t kSocketItem = 101;  // the socket item of the inventory

void OnSocketExpansion(const KVTReply&) {
  RefreshDetail(eKVTMessage::SocketExpansion, -1);
  RequestClubData();
  Server()->RequestWebServerInventoryItemList(kSocketItem);
}

// "Param": 0 the socket was enhanced, any other value the attempt failed.
void OnSocketEnhance(const KVTReply& reply) {
  RefreshDetail(eKVTMessage::SocketEnhance, reply.param);
  RequestClubData();
}

void OnSocketRemove(const KVTReply&) {
  RefreshDetail(eKVTMessage::SocketRemove, -1);
  RequestClubData();
}

using H = eReplyHandling;
using M = eKVTMessage;

constexpr KVTCatalogueRoute kRoutes[] = {
    {M::Addup, H::Standard, &OnGrowth<KVTCtrlPopupAddupReceiver, &KVTCtrlPopupAddupReceiver::OnSuccessAddup>},
    {M::Combine, H::Standard, &OnGrowth<KVTCtrlPopupCombineReceiver, &KVTCtrlPopupCombineReceiver::OnSuccessCombine>},
    {M::ChangePlayerSkill, H::Standard, &OnChangePlayerSkill},
    {M::ChangePlayerName, H::Standard, &OnChangePlayerName},
    {M::SellPlayerCard, H::Standard, &OnSellPlayerCard},
    {M::Enhance, H::Standard, &OnGrowth<KVTCtrlPopupEnhanceReceiver, &KVTCtrlPopupEnhanceReceiver::OnSuccessEnhance>},
    {M::ExchangeInfo, H::Standard, &OnExchangeInfo},
    {M::Exchange, H::Standard, &OnExchange},
    {M::ExchangeConfirmation, H::Standard, &OnExchangeConfirmation},
    {M::ExchangePlayerShuffle, H::Standard, &OnExchangePlayerShuffle},
    // A refused lock or unlock reads the club too, so that the card shows the server's lock.
    {M::LockPlayerCard, H::BeforeResult, &OnClubDataOnly},
    {M::ExpTransfer, H::Standard, &OnGrowth<KVTCtrlPopupExpAddReceiver, &KVTCtrlPopupExpAddReceiver::OnSuccessExpAdd>},
    {M::ChangePrivateTactics, H::Standard, &OnChangePrivateTactics},
    {M::Decomposition, H::Standard, &OnClubDataOnly},
    {M::Evolution, H::Standard, &OnClubDataOnly},
    {M::TrainingCampList, H::BeforeResult, &OnTrainingCampList},
    {M::TrainingCamp, H::Standard, &OnClubDataOnly},
    {M::TrainingCampComplete, H::BeforeResult, &OnTrainingCampComplete},
    {M::TrainingCampCancel, H::BeforeResult, &OnTrainingCampCancel},
    {M::TrainingCampEarlyComplete, H::BeforeResult, &OnTrainingCampComplete},
    {M::CabinetList, H::Standard, &OnCabinetList},
    {M::SellEquipment, H::Standard, &OnSellEquipment},
    {M::UpgradeEquipment, H::Standard, &OnUpgradeEquipment},
    {M::WearEquipment, H::Standard, &OnWearEquipment},
    {M::PlayerUpgradeEquipment, H::Standard, &OnPlayerUpgradeEquipment},
    {M::SellEquipmentGrade, H::Standard, &OnSellEquipmentGrade},
    {M::CombineEquipment, H::Standard, &OnCombineEquipment},
    {M::DetachEquipment, H::Standard, &OnClubDataOnly},
    {M::SocketExpansion, H::Standard, &OnSocketExpansion},
    {M::SocketEnhance, H::Standard, &OnSocketEnhance},
    {M::SocketRemove, H::Standard, &OnSocketRemove},
};

}  // namespace

std::span<const KVTCatalogueRoute> kvt::catalogue::CardsRoutes() { return kRoutes; }
