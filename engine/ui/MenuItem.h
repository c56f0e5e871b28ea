#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/scene/Node.h"

namespace engine {

/// A button of a `Menu`, anchored at its centre and as large as its normal picture.
/// Its opacity and colour reach its own pictures, but not other children.
class MenuItem : public Node {
public:
    /// What a tap does: a lambda that takes nothing, or one that takes the item.
    struct Callback : std::function<void(MenuItem&)> {
        Callback() = default;
        template <class F>
        requires std::is_invocable_v<F&, MenuItem&> Callback(F callback) : function(std::move(callback)) {}
        template <class F>
        requires std::is_invocable_v<F&> Callback(F callback)
            : function([callback](MenuItem&) mutable { callback(); }) {}
    };

    explicit MenuItem(Ref<Node> normal = nullptr, Callback callback = {});
    /// `selected`, which may be null, is shown in place of `normal` while the item is selected.
    MenuItem(Ref<Node> normal, Ref<Node> selected, Callback callback = {});

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setNormalPicture(Ref<Node> picture);
    void setSelectedPicture(Ref<Node> picture);
    void setDisabledPicture(Ref<Node> picture);
    Node* normalPicture() const { return normal_; }
    std::string pictureName() const override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return isSelected_; }

    /// Runs the callback, if the item is enabled.
    virtual void activate();
    /// The finger came on to the item.
    virtual void selected();
    /// The finger left it or was lifted.
    virtual void unselected();

private:
    void replacePicture(Ref<Node>& slot, Ref<Node> picture);
    void showCurrentPicture();

    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
    Callback callback_;
    bool enabled_ = true;
    bool isSelected_ = false;
};

}  // namespace engine
