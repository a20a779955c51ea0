#include "ui/ImageList.h"

#include "shiatsu/GoalCatalogue.h"
#include "ui/Artwork.h"

ImageList::ImageList(QObject *parent)
    : QObject(parent)
{
    Artwork::requestTechniquePictures();
}

int ImageList::count()
{
    return shiatsu::kTechniquePictureCount;
}

QPixmap ImageList::picture(int position)
{
    return Artwork::techniquePicture(position);
}

QString ImageList::key(int position)
{
    if (position < 1 || position > count())
        return {};
    const auto key = shiatsu::kTechniquePictureKeys[size_t(position - 1)];
    return QString::fromLatin1(key);
}
