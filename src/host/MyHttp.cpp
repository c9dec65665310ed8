/*
 * Sends the game's web requests and settles who the player is. `Get`, `Post` and `PostAJ` differ
 * in body, content type and the logging of failures, and meet in `Send`, which wraps the caller's
 * callback. `GameLogin` answers from stored data where it can.
 */
#include "host/MyHttp.h"

#include "engine/net/Http.h"
#include "host/DontDestroy.h"
#include "host/MyPlatformUtils.h"
#include "save/TempLocalData.h"

namespace Quarvel {
namespace {

constexpr std::string_view kTestCodePrefix = "testcode_";
constexpr const char* kBadTestCode = "====>请填写正确的testCode";

}  // namespace

void MyHttp::OnCreate() {
  Instance = this;
  endpoints = Endpoints::Of(DontDestroy::sPlatform);
}

void MyHttp::Get(std::string url, const Object& owner, Callback callback) const {
  Send({std::move(url)}, Failures::Logged, owner, std::move(callback));
}

void MyHttp::Post(std::string url, std::string_view jsonData, const Object& owner, Callback callback) const {
  // The whole JSON is escaped as one text, so an `&` or `=` inside it cannot pass for a separator
  // of form fields.
  Send({std::move(url), Http::Escape(jsonData), "application/x-www-form-urlencoded"}, Failures::Logged, owner,
       std::move(callback));
}

void MyHttp::PostAJ(std::string url, std::string jsonData, const Object& owner, Callback callback) const {
  Send({std::move(url), std::move(jsonData), "application/json;charset=utf-8"}, Failures::Silent, owner,
       std::move(callback));
}

void MyHttp::Send(Http::Request request, Failures failures, const Object& owner, Callback callback) const {
  const auto answer = [failures, callback = std::move(callback)](const Http::Response& response) {
    if (!response.Ok() && failures == Failures::Logged) Log::Error("网络请求失败: {}", response.error);
    // A failure reaches the callback as well, with false, whether or not it was logged; an empty
    // callback is allowed.
    if (callback) callback(response.Ok(), response.body);
  };
  Http::Send(std::move(request), owner, Owned(*this, answer));
}

void MyHttp::GameLogin(const LoginCallback& callback) const {
  // Both the id and the name must be stored; with either missing, the player logs in anew.
  // Otherwise the shared player state is filled first, and the callback runs before this method
  // returns.
  if (TempLocalData::LocalOpenId.Get().empty() || TempLocalData::NickName.Get().empty()) {
    return MyPlatformUtils::Login(callback);
  }
  DontDestroy::sOpenId() = TempLocalData::LocalOpenId.Get();
  MyPlatformUtils::State& player = MyPlatformUtils::Statics();
  player.sNickName = TempLocalData::NickName.Get();
  player.sAvatarUrl = TempLocalData::AvatarUrl.Get();
  player.sHasAuthUserInfo = TempLocalData::HasAuthUserInfo.Get();
  callback(true);
}

void MyHttp::EditorLogin(const LoginCallback& callback) const {
  const std::string& code = DontDestroy::Instance->m_TestCode;
  // Something must follow the prefix: "testcode_7" passes, while "testcode_" alone is logged and
  // throws, and the callback is not called.
  if (!code.starts_with(kTestCodePrefix) || code == kTestCodePrefix) {
    Log::Write(Log::Level::Error, kBadTestCode);
    throw std::invalid_argument(kBadTestCode);
  }
  LoginWithCodeOrOpenId(code, callback);
}

}  // namespace Quarvel
