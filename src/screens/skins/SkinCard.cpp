/*
 * Looks the skin up in App's list for its type, and shows its name and picture.
 */
#include "screens/skins/SkinCard.h"

#include "core/Core.h"
#include "screens/App.h"

namespace Quarvel {

void SkinCard::Bind(Fields& fields) {
  fields("SkinPicture", m_picture);
  fields("SkinFrame", m_frame);
  fields("SkinName", m_name);
}

void SkinCard::Show(SkinType type, int id) const {
  // Indexed by the value of SkinType, so the order must follow the enum.
  constexpr std::array kPictures{"car", "person", "trail", "theme"};
  m_name->text = App::instance->Skins(type).at(id).name;
  m_frame->SetActive(type == SkinType::Scene);
  // Ids count from 0 and pictures from 1: car 10 loads "pictures/car11".
  m_picture->sprite = Assets::Load<Sprite>(fmt::format("pictures/{}{}", kPictures.at(static_cast<int>(type)), id + 1));
}

}  // namespace Quarvel
