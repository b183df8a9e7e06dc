#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/editing/InputField.h"

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

/// The local platform's login panel. Its login button saves the account: the password in the credential store, the
/// rest in the preferences. Main thread only.
class LocalAccount final : public Engine::Component {
public:
    static constexpr const char* LoginName = "PlatformLocal.loginName";
    static constexpr const char* LoginPasswords = "PlatformLocal.loginPasswords";
    static constexpr const char* LoginMobileNumber = "PlatformLocal.loginMobileNumber";

    /// The values that were last loaded or edited.
    static inline String Account;
    static inline String Passwords;
    static inline String MobileNumber;

    /// One that an older version left in the preferences is moved to the credential store first, and leaves the
    /// preferences only once a keyring has it.
    static String SavedPassword();

    Engine::Ref<Engine::InputField> AccountField;
    Engine::Ref<Engine::InputField> PasswordField;
    Engine::Ref<Engine::InputField> MobileNumberField;

    /// Gets the account name and the password. Cancelling calls nothing.
    Action<String, String> OnClose;

protected:
    void Start() override;

private:
    friend void RegisterPlatformBindings(Engine::Registry& registry);

    void Login();

    Engine::Ref<Engine::Button> _btnLogin;
    Engine::Ref<Engine::Button> _btnCancel;
    Engine::Ref<Engine::Button> _btnClose;
};

} // namespace Zeph
