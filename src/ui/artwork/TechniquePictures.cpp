/*
 * Wraps the artwork functions for the technique list: making a list requests every picture, and
 * both static reads go straight to artwork.
 */
#include "ui/artwork/TechniquePictures.h"

#include "shiatsu/GoalCatalogue.h"
#include "ui/artwork/Artwork.h"

TechniquePictures::TechniquePictures(QObject *parent)
    : QObject(parent)
{
    artwork::requestTechniquePictures();
}

int TechniquePictures::count()
{
    return shiatsu::kTechniquePictureCount;
}

QPixmap TechniquePictures::picture(int position)
{
    return artwork::techniquePicture(position);
}
