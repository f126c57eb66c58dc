// How the optics-window framework reaches a window's model: what the model holds for each field,
// the update a field's new value asks for, and the state to go back to when an update is refused.
#pragma once

#include <optional>
#include <utility>

namespace korvalin::fields {

class ModelBinding {
 public:
  virtual ~ModelBinding() = default;
  // What the model holds for field index, in SI units; nothing where it holds none.
  [[nodiscard]] virtual std::optional<double> FieldValue(int index) = 0;
  // The model's own update for field index set to si (SI units); false, with the model as it was,
  // where the model refuses it.
  [[nodiscard]] virtual bool Update(int index, double si) = 0;
  // Remembers the model as it is; Restore goes back to it.
  virtual void Keep() = 0;
  virtual void Restore() = 0;
};

// The binding of a model that updates itself (bool SetFromField(index, x)) or gives the updated
// copy (std::optional<Model> WithField(index, x)), with FieldValue(index) for every field.
template <class Model>
class BoundModel final : public ModelBinding {
 public:
  explicit BoundModel(Model& model) : model_(model), kept_(model) {}

  [[nodiscard]] std::optional<double> FieldValue(int index) override { return model_.FieldValue(index); }
  [[nodiscard]] bool Update(int index, double si) override {
    if constexpr (requires { model_.WithField(index, si); }) {
      std::optional<Model> updated = model_.WithField(index, si);
      if (!updated) return false;
      model_ = *std::move(updated);
      return true;
    } else {
      return model_.SetFromField(index, si);
    }
  }
  void Keep() override { kept_ = model_; }
  void Restore() override { model_ = kept_; }

 private:
  Model& model_;
  Model kept_;
};

}  // namespace korvalin::fields
