#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace blorvik {
class Slider;
class Text;
class Widget;
}  // namespace blorvik

namespace blorvik::Korvanne {

/// What a list tells one of its rows.
struct UIBehaviourOptions {
    int index = 0;  ///< The row's key.
    std::string itemId{};
};

/// A list's whole content.
struct DataListOptions : UIBehaviourOptions {
    Template prefab{};  ///< Builds a row, whose top node has a `UIBehaviour`.
    std::vector<UIBehaviourOptions> list{};
};

/// A widget that draws itself from the options it is given.
class UIBehaviour : public Component {
public:
    Ref<Widget> rectTransform;  ///< Its own.

    virtual void SetData(const UIBehaviourOptions& options) { _options = options; }
    virtual void Refresh() {}
    const std::string& GetItemId() const { return _options.itemId; }

    /// The first on this node or above it.
    template <class T>
    T* Up() const {
        return node().getInParent<T>();
    }
    /// The first on this node or below it.
    template <class T>
    T* Down() const {
        return node().getInChildren<T>();
    }

protected:
    void onCreate() override;

    UIBehaviourOptions _options;
};

/// A list that makes each row once, and hides it rather than destroy it.
class DataList : public UIBehaviour {
public:
    using UIBehaviour::SetData;
    void SetData(const DataListOptions& data);
    void AddItem(const UIBehaviourOptions& options, const Template& rowTemplate);
    static Node& CreateInstance(const Template& rowTemplate, Node& parent, bool active);
    void Clear();
    void Remove(int key) const;
    /// Null for a key that never had a row.
    UIBehaviour* GetItem(int key) const;
    void Refresh() override;
    /// Takes the height of its rows, a moment from now.
    void UpdateHeight();

private:
    Routine fitHeight();

    DataListOptions _data;
    std::map<int, Ref<UIBehaviour>> items;
};

/// A slider that glides to the progress it is given.
class ProgressBar : public Component {
public:
    Ref<Slider> slider;
    Ref<Text> progressText;  ///< May be left out.
    bool showPercentage = false;

    void SetMaxValue(int maxValue);
    void SetProgress(int percent);

private:
    void onUpdate() override;

    float _currentVal = 0;  ///< 0 to 1.
};

}  // namespace blorvik::Korvanne
