/*
 * Forwards the technique picture count and the pictures to the catalogue and Artwork. Constructing
 * an instance calls Artwork's technique-picture request.
 */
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
