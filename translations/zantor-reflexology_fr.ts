<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Visit us on the web at %1</source>
        <translation>Rendez-nous visite sur %1</translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Réflexologie v1.95</translation>
    </message>
    <message>
        <source>Zantor Reflexology is an educational tool which teaches you the basics of the reflexology and Shiatsu massage. Pick an ailment to see its reflex points on foot and hand charts, or pick a goal to learn a shiatsu self massage technique. Everything is built into the program, so it works without a network connection. The techniques support, but never replace, the advice of your doctor.</source>
        <translation>Zantor Réflexologie est un outil pédagogique qui vous apprend les bases de la réflexologie plantaire et du massage shiatsu. Choisissez un trouble pour voir ses points réflexes sur le pied et la main, ou un objectif pour apprendre un automassage shiatsu. Tout est intégré, sans connexion réseau. Les techniques complètent l&apos;avis de votre médecin, sans jamais le remplacer.</translation>
    </message>
    <message>
        <source>Visit us on the web</source>
        <translation>Rendez-nous visite sur le web</translation>
    </message>
    <message>
        <source>Want to offer this software under your own name? Get a fully re-branded edition of Zantor Reflexology with your company&apos;s name, logo and web address.</source>
        <translation>Proposer ce logiciel sous votre nom ? Obtenez une édition de Zantor Réflexologie à la marque de votre société : nom, logo et adresse web.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Cliquez ici pour plus d&apos;infos.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>right sole</source>
        <translation>plante du pied droit</translation>
    </message>
    <message>
        <source>left sole</source>
        <translation>plante du pied gauche</translation>
    </message>
    <message>
        <source>side of the foot</source>
        <translation>côté du pied</translation>
    </message>
    <message>
        <source>hands</source>
        <translation>mains</translation>
    </message>
    <message>
        <source>Hand chart</source>
        <translation>Carte de la main</translation>
    </message>
    <message>
        <source>Foot chart, %1</source>
        <translation>Carte du pied, %1</translation>
    </message>
    <message>
        <source>Lit</source>
        <translation>Mis en évidence</translation>
    </message>
    <message>
        <source>Not lit</source>
        <translation>Non mis en évidence</translation>
    </message>
    <message>
        <source>No reflex point is lit</source>
        <translation>Aucun point réflexe n&apos;est mis en évidence</translation>
    </message>
    <message>
        <source>Lit: %1</source>
        <translation>Mis en évidence : %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reflexology points for %1</source>
        <translation>Points réflexes pour %1</translation>
    </message>
    <message>
        <source>Shiatsu self massage for %1</source>
        <translation>Automassage shiatsu pour %1</translation>
    </message>
    <message>
        <source>%1, massage technique %2</source>
        <translation>%1, technique de massage %2</translation>
    </message>
    <message>
        <source>%1, massage technique</source>
        <translation>%1, technique de massage</translation>
    </message>
    <message>
        <source>%1, %2 circle</source>
        <translation>%1, cercle %2</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>doré</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>kaki</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
</context>
<context>
    <name>Ailments</name>
    <message>
        <source>* Stomach and Duodenum</source>
        <translation>* Estomac et duodénum</translation>
    </message>
    <message>
        <source>* Appendix</source>
        <translation>* Appendice</translation>
    </message>
    <message>
        <source>* Pancreas</source>
        <translation>* Pancréas</translation>
    </message>
    <message>
        <source>* Lymph areas</source>
        <translation>* Zones lymphatiques</translation>
    </message>
    <message>
        <source>* Small intestine</source>
        <translation>* Intestin grêle</translation>
    </message>
    <message>
        <source>* Colon areas</source>
        <translation>* Zones du côlon</translation>
    </message>
    <message>
        <source>* Rectum</source>
        <translation>* Rectum</translation>
    </message>
    <message>
        <source>* Kidneys</source>
        <translation>* Reins</translation>
    </message>
    <message>
        <source>*Gall bladder</source>
        <translation>*Vésicule biliaire</translation>
    </message>
    <message>
        <source>* Uterus</source>
        <translation>* Utérus</translation>
    </message>
    <message>
        <source>* Adrenal glands</source>
        <translation>* Glandes surrénales</translation>
    </message>
    <message>
        <source>* Liver</source>
        <translation>* Foie</translation>
    </message>
    <message>
        <source>* Nose - front and temporal areas</source>
        <translation>* Nez - zones frontale et temporales</translation>
    </message>
    <message>
        <source>* Lungs and Bronchi</source>
        <translation>* Poumons et bronches</translation>
    </message>
    <message>
        <source>* Parathyroid glands</source>
        <translation>* Glandes parathyroïdes</translation>
    </message>
    <message>
        <source>* Gall bladder</source>
        <translation>* Vésicule biliaire</translation>
    </message>
    <message>
        <source>* Spleen</source>
        <translation>* Rate</translation>
    </message>
    <message>
        <source>* Tonsil</source>
        <translation>* Amygdale</translation>
    </message>
    <message>
        <source>* Head</source>
        <translation>* Tête</translation>
    </message>
    <message>
        <source>* Duodenum</source>
        <translation>* Duodénum</translation>
    </message>
    <message>
        <source>* Head - frontal</source>
        <translation>* Tête - zone frontale</translation>
    </message>
    <message>
        <source>* Temporal areas</source>
        <translation>* Zones temporales</translation>
    </message>
    <message>
        <source>* Hip and lower back</source>
        <translation>* Hanche et bas du dos</translation>
    </message>
    <message>
        <source>* Spine</source>
        <translation>* Colonne vertébrale</translation>
    </message>
    <message>
        <source>* Neck</source>
        <translation>* Cou</translation>
    </message>
    <message>
        <source>* Sacral</source>
        <translation>* Sacrum</translation>
    </message>
    <message>
        <source>* Ear</source>
        <translation>* Oreille</translation>
    </message>
    <message>
        <source>* Bladder</source>
        <translation>* Vessie</translation>
    </message>
    <message>
        <source>* Heart</source>
        <translation>* Cœur</translation>
    </message>
    <message>
        <source>* Eyes</source>
        <translation>* Yeux</translation>
    </message>
    <message>
        <source>* Ears</source>
        <translation>* Oreilles</translation>
    </message>
    <message>
        <source>* Waist</source>
        <translation>* Taille</translation>
    </message>
    <message>
        <source>* Ovaries</source>
        <translation>* Ovaires</translation>
    </message>
    <message>
        <source>* Testes</source>
        <translation>* Testicules</translation>
    </message>
    <message>
        <source>* Prostrate glands</source>
        <translation>* Prostate</translation>
    </message>
    <message>
        <source>* Shoulder</source>
        <translation>* Épaule</translation>
    </message>
    <message>
        <source>* Solar plexus</source>
        <translation>* Plexus solaire</translation>
    </message>
    <message>
        <source>* Thyroid glands</source>
        <translation>* Thyroïde</translation>
    </message>
    <message>
        <source>* Pituitary glands</source>
        <translation>* Hypophyse</translation>
    </message>
    <message>
        <source>ULCER</source>
        <translation>ULCÈRE</translation>
    </message>
    <message>
        <source>Digestive System</source>
        <translation>Système digestif</translation>
    </message>
    <message>
        <source>FLATULANCE</source>
        <translation>FLATULENCES</translation>
    </message>
    <message>
        <source>DIABETES</source>
        <translation>DIABÈTE</translation>
    </message>
    <message>
        <source>APENDICITIS</source>
        <translation>APPENDICITE</translation>
    </message>
    <message>
        <source>CONSTIPATION</source>
        <translation>CONSTIPATION</translation>
    </message>
    <message>
        <source>HEMORRHOIDS</source>
        <translation>HÉMORROÏDES</translation>
    </message>
    <message>
        <source>DIARRHEA</source>
        <translation>DIARRHÉE</translation>
    </message>
    <message>
        <source>HERNIA</source>
        <translation>HERNIE</translation>
    </message>
    <message>
        <source>HAY FEVER</source>
        <translation>RHUME DES FOINS</translation>
    </message>
    <message>
        <source>Immune System</source>
        <translation>Immunité</translation>
    </message>
    <message>
        <source>TUMOR/ CANCER</source>
        <translation>TUMEUR/ CANCER</translation>
    </message>
    <message>
        <source>INFLAMATION</source>
        <translation>INFLAMMATION</translation>
    </message>
    <message>
        <source>ANXIETY</source>
        <translation>ANXIÉTÉ</translation>
    </message>
    <message>
        <source>Nervous System</source>
        <translation>Système nerveux</translation>
    </message>
    <message>
        <source>EPILEPSY</source>
        <translation>ÉPILEPSIE</translation>
    </message>
    <message>
        <source>MIGRAINE</source>
        <translation>MIGRAINE</translation>
    </message>
    <message>
        <source>INSOMNIA</source>
        <translation>INSOMNIE</translation>
    </message>
    <message>
        <source>BACKACHE</source>
        <translation>MAL DE DOS</translation>
    </message>
    <message>
        <source>NECK PAIN</source>
        <translation>DOULEUR AU COU</translation>
    </message>
    <message>
        <source>ANEMIA</source>
        <translation>ANÉMIE</translation>
    </message>
    <message>
        <source>Circulatory System</source>
        <translation>Système circulatoire</translation>
    </message>
    <message>
        <source>HYPERTENSION</source>
        <translation>HYPERTENSION</translation>
    </message>
    <message>
        <source>SWOLLEN LYMPH GLANDS</source>
        <translation>GANGLIONS GONFLÉS</translation>
    </message>
    <message>
        <source>HEART PROBLEMS</source>
        <translation>TROUBLES CARDIAQUES</translation>
    </message>
    <message>
        <source>IRON DEFFICIENCY</source>
        <translation>CARENCE EN FER</translation>
    </message>
    <message>
        <source>BLOOD CIRCULATION PROBLEMS</source>
        <translation>TROUBLES CIRCULATOIRES</translation>
    </message>
    <message>
        <source>EARACHE</source>
        <translation>MAL D&apos;OREILLE</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>FEMALE DISORDERS</source>
        <translation>TROUBLES FÉMININS</translation>
    </message>
    <message>
        <source>FROZEN SHOULDER</source>
        <translation>ÉPAULE GELÉE</translation>
    </message>
    <message>
        <source>HICCOUGH</source>
        <translation>HOQUET</translation>
    </message>
    <message>
        <source>HIGH BP</source>
        <translation>TENSION ÉLEVÉE</translation>
    </message>
    <message>
        <source>GROWTH</source>
        <translation>CROISSANCE</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Réflexologie v1.95</translation>
    </message>
</context>
<context>
    <name>ChartPainter</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>inner side</source>
        <translation>côté interne</translation>
    </message>
    <message>
        <source>outer side</source>
        <translation>côté externe</translation>
    </message>
</context>
<context>
    <name>ChartPointCard</name>
    <message>
        <source>Reflex point</source>
        <translation>Point réflexe</translation>
    </message>
    <message>
        <source>Its ailments:</source>
        <translation>Ses troubles :</translation>
    </message>
    <message>
        <source>Ailments that use this point</source>
        <translation>Troubles qui utilisent ce point</translation>
    </message>
</context>
<context>
    <name>ChartZoomWindow</name>
    <message>
        <source>Chart</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Zoom with Ctrl and the wheel or Ctrl+plus and Ctrl+minus, fit with Ctrl+0, move with the arrow keys or by dragging</source>
        <translation>Zoomez avec Ctrl et la molette ou Ctrl+plus et Ctrl+moins, ajustez avec Ctrl+0, déplacez avec les flèches ou en faisant glisser</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Reflex Points</source>
        <translation>&amp;Points réflexes</translation>
    </message>
    <message>
        <source>Reflex Points</source>
        <translation>Points réflexes</translation>
    </message>
</context>
<context>
    <name>FarewellAppeals</name>
    <message>
        <source>Please visit our discussion board regularly and tell us what you think. Your ideas and questions help us keep Zantor Reflexology free and up to date.</source>
        <translation>Visitez régulièrement notre forum de discussion et donnez-nous votre avis. Vos idées et vos questions nous aident à garder Zantor Réflexologie gratuit et à jour.</translation>
    </message>
    <message>
        <source>Enjoyed Zantor Reflexology? Drop by our discussion board now and then to share your experience and help other users. Every visit helps us maintain this software.</source>
        <translation>Zantor Réflexologie vous plaît ? Passez de temps en temps sur notre forum de discussion pour partager votre expérience et aider les autres. Chaque visite nous aide à entretenir ce logiciel.</translation>
    </message>
    <message>
        <source>Our discussion board is where Zantor Reflexology grows. Visit it regularly, ask questions and suggest improvements, so that we can keep the software maintained.</source>
        <translation>C&apos;est sur notre forum de discussion que Zantor Réflexologie grandit. Visitez-le régulièrement, posez vos questions et proposez des améliorations, pour que nous puissions entretenir le logiciel.</translation>
    </message>
    <message>
        <source>Zantor Reflexology stays free thanks to users like you. Take part in our discussion board regularly: your feedback keeps the software alive and maintained.</source>
        <translation>Zantor Réflexologie reste gratuit grâce à des utilisateurs comme vous. Participez régulièrement à notre forum de discussion : vos avis font vivre le logiciel et le maintiennent à jour.</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Veuillez saisir deux adresses e-mail différentes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Veuillez saisir votre adresse e-mail</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Veuillez saisir votre message</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Veuillez saisir le nom de votre ami</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Veuillez saisir l&apos;adresse e-mail de votre ami</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Une adresse e-mail ne peut pas contenir d&apos;espace</translation>
    </message>
    <message numerus="yes">
        <source>This box takes at most %n characters.</source>
        <translation>
            <numerusform>Ce champ accepte au plus %n caractère.</numerusform>
            <numerusform>Ce champ accepte au plus %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your web browser could not be started, so the referral was not sent.</source>
        <translation>Votre navigateur web n&apos;a pas pu être lancé, la recommandation n&apos;a donc pas été envoyée.</translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Réflexologie v1.95</translation>
    </message>
    <message>
        <source>Yes, take me to the Zantor discussion board now</source>
        <translation>Oui, allons tout de suite sur le forum Zantor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recommander à un ami</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nom de l&apos;ami</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Adresse e-mail de l&apos;ami</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recommander maintenant</translation>
    </message>
    <message>
        <source>Your Message
</source>
        <translation>Votre message
</translation>
    </message>
    <message>
        <source>Download Quillfen Softwares</source>
        <translation>Logiciels Quillfen</translation>
    </message>
    <message>
        <source>Quillfen Softwares makes simple, friendly programs for everyday health and learning. Every one of them is small, starts at once and works without a network connection.

Have a look at our other titles: there may be one that is just right for you, your family or your friends.</source>
        <translation>Quillfen Softwares crée des programmes simples et conviviaux pour la santé et l&apos;apprentissage au quotidien. Chacun est léger, démarre tout de suite et fonctionne sans connexion réseau.

Découvrez nos autres titres : l&apos;un d&apos;eux est peut-être fait pour vous, votre famille ou vos amis.</translation>
    </message>
    <message>
        <source>Click Here To Visit Quillfen Softwares</source>
        <translation>Cliquez ici : Quillfen Softwares</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Exit window: refer a friend, visit the discussion board, or exit</source>
        <translation>Fenêtre de sortie : recommander à un ami, visiter le forum de discussion ou quitter</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
</context>
<context>
    <name>Goals</name>
    <message>
        <source>a. Place the four fingers of both hands just below your eyes and rest your thumbs on your jaw.</source>
        <translation>a. Placez les quatre doigts des deux mains juste sous les yeux et les pouces sur la mâchoire.</translation>
    </message>
    <message>
        <source>b. Push your fingers gently upward.</source>
        <translation>b. Poussez doucement les doigts vers le haut.</translation>
    </message>
    <message>
        <source>c. Hold the pressure for a count of three.</source>
        <translation>c. Maintenez la pression en comptant jusqu&apos;à trois.</translation>
    </message>
    <message>
        <source>d. Now push your fingers gently downward.</source>
        <translation>d. Poussez maintenant doucement les doigts vers le bas.</translation>
    </message>
    <message>
        <source>e. Repeat this massage thrice.</source>
        <translation>e. Répétez ce massage trois fois.</translation>
    </message>
    <message>
        <source>a. Promotes clear thinking.</source>
        <translation>a. Favorise la clarté de pensée.</translation>
    </message>
    <message>
        <source>b. Sharpens the intellect.</source>
        <translation>b. Aiguise l&apos;intellect.</translation>
    </message>
    <message>
        <source>c. Improves concentration and focus.</source>
        <translation>c. Améliore la concentration et l&apos;attention.</translation>
    </message>
    <message>
        <source>d. Develops patience and tolerance.</source>
        <translation>d. Développe la patience et la tolérance.</translation>
    </message>
    <message>
        <source>a. Sit down and press your elbow against your upper leg.</source>
        <translation>a. Asseyez-vous et appuyez le coude contre la cuisse.</translation>
    </message>
    <message>
        <source>b. Move the elbow slowly up and down along the leg, keeping the pressure.</source>
        <translation>b. Faites glisser lentement le coude le long de la jambe en maintenant la pression.</translation>
    </message>
    <message>
        <source>c. Repeat this massage thrice.</source>
        <translation>c. Répétez ce massage trois fois.</translation>
    </message>
    <message>
        <source>This massage strengthens your thoughts and helps you keep your focus on the work in hand.</source>
        <translation>Ce massage renforce vos pensées et vous aide à rester concentré sur la tâche en cours.</translation>
    </message>
    <message>
        <source>a. Reach over to your back and place your fingers against your shoulder blades.</source>
        <translation>a. Passez la main dans le dos et placez les doigts sur les omoplates.</translation>
    </message>
    <message>
        <source>b. Press the shoulder blades firmly with your fingertips.</source>
        <translation>b. Appuyez fermement sur les omoplates du bout des doigts.</translation>
    </message>
    <message>
        <source>c. Now press the elbow of one arm into the palm of the other hand.</source>
        <translation>c. Appuyez maintenant le coude d&apos;un bras dans la paume de l&apos;autre main.</translation>
    </message>
    <message>
        <source>d. Repeat this massage thrice.</source>
        <translation>d. Répétez ce massage trois fois.</translation>
    </message>
    <message>
        <source>a. Frees you from pent-up emotions and tension.</source>
        <translation>a. Libère les émotions refoulées et les tensions.</translation>
    </message>
    <message>
        <source>b. Improves blood circulation.</source>
        <translation>b. Améliore la circulation sanguine.</translation>
    </message>
    <message>
        <source>c. Strengthens your memory.</source>
        <translation>c. Renforce votre mémoire.</translation>
    </message>
    <message>
        <source>a. Place both your hands on your thigh.</source>
        <translation>a. Posez les deux mains sur la cuisse.</translation>
    </message>
    <message>
        <source>b. Press firmly into the thigh with your thumbs.</source>
        <translation>b. Appuyez fermement les pouces dans la cuisse.</translation>
    </message>
    <message>
        <source>c. Move your thumbs up, down and sideways, keeping the pressure.</source>
        <translation>c. Déplacez les pouces de haut en bas et sur les côtés en maintenant la pression.</translation>
    </message>
    <message>
        <source>This massage sharpens your memory and helps you to solve difficult problems with ease.</source>
        <translation>Ce massage aiguise votre mémoire et vous aide à résoudre facilement des problèmes difficiles.</translation>
    </message>
    <message>
        <source>a. Hold your arm just below the elbow with the thumb and fingers of the other hand.</source>
        <translation>a. Tenez le bras juste sous le coude avec le pouce et les doigts de l&apos;autre main.</translation>
    </message>
    <message>
        <source>b. Move your fingers slowly up and down the forearm.</source>
        <translation>b. Faites glisser lentement les doigts le long de l&apos;avant-bras.</translation>
    </message>
    <message>
        <source>c. Apply gentle pressure and hold it for a count of three.</source>
        <translation>c. Exercez une légère pression et maintenez-la en comptant jusqu&apos;à trois.</translation>
    </message>
    <message>
        <source>This is the only massage which provides nourishment to your entire body.</source>
        <translation>C&apos;est le seul massage qui nourrit l&apos;ensemble de votre corps.</translation>
    </message>
    <message>
        <source>a. Hold one hand with the thumb and fingers of the other hand.</source>
        <translation>a. Tenez une main avec le pouce et les doigts de l&apos;autre main.</translation>
    </message>
    <message>
        <source>b. Move your fingers slowly up and down over the hand.</source>
        <translation>b. Faites glisser lentement les doigts sur la main, de haut en bas.</translation>
    </message>
    <message>
        <source>This massage spreads the energy of your body evenly, so that every part of it feels refreshed.</source>
        <translation>Ce massage répartit l&apos;énergie de votre corps de façon égale, pour que chaque partie se sente revigorée.</translation>
    </message>
    <message>
        <source>a. Place the four fingers of both hands on your temples and rest your thumbs on your jaw.</source>
        <translation>a. Placez les quatre doigts des deux mains sur les tempes et les pouces sur la mâchoire.</translation>
    </message>
    <message>
        <source>b. Apply gentle pressure on the temples and then release it.</source>
        <translation>b. Exercez une légère pression sur les tempes, puis relâchez.</translation>
    </message>
    <message>
        <source>a. Brings clarity to your mind.</source>
        <translation>a. Apporte la clarté à votre esprit.</translation>
    </message>
    <message>
        <source>b. Builds the determination to resolve problems.</source>
        <translation>b. Renforce la détermination à résoudre les problèmes.</translation>
    </message>
    <message>
        <source>c. Helps you take the right action at the right time.</source>
        <translation>c. Vous aide à agir comme il faut au bon moment.</translation>
    </message>
    <message>
        <source>d. Makes you more decisive.</source>
        <translation>d. Vous rend plus décidé.</translation>
    </message>
    <message>
        <source>a. Join the tips of your thumb and index finger.</source>
        <translation>a. Joignez le bout du pouce et de l&apos;index.</translation>
    </message>
    <message>
        <source>b. Place them on the bridge of your nose.</source>
        <translation>b. Placez-les sur l&apos;arête du nez.</translation>
    </message>
    <message>
        <source>c. Pinch the bridge gently, hold for a moment and release.</source>
        <translation>c. Pincez doucement l&apos;arête, maintenez un instant et relâchez.</translation>
    </message>
    <message>
        <source>a. Improves concentration.</source>
        <translation>a. Améliore la concentration.</translation>
    </message>
    <message>
        <source>c. Encourages creativity.</source>
        <translation>c. Stimule la créativité.</translation>
    </message>
    <message>
        <source>d. Promotes clear and free thinking.</source>
        <translation>d. Favorise une pensée claire et libre.</translation>
    </message>
    <message>
        <source>a. Place your index fingers on both sides of your nose.</source>
        <translation>a. Placez les index de chaque côté du nez.</translation>
    </message>
    <message>
        <source>b. Massage the sides of the nose with small circular movements.</source>
        <translation>b. Massez les côtés du nez par petits mouvements circulaires.</translation>
    </message>
    <message>
        <source>c. Increase the pressure slowly and then release it.</source>
        <translation>c. Augmentez lentement la pression, puis relâchez.</translation>
    </message>
    <message>
        <source>d. Repeat this massage 24 times.</source>
        <translation>d. Répétez ce massage 24 fois.</translation>
    </message>
    <message>
        <source>a. Balances body, mind and soul.</source>
        <translation>a. Équilibre le corps, l&apos;esprit et l&apos;âme.</translation>
    </message>
    <message>
        <source>b. Brings clarity of thought.</source>
        <translation>b. Apporte la clarté de pensée.</translation>
    </message>
    <message>
        <source>c. Improves focus and concentration.</source>
        <translation>c. Améliore l&apos;attention et la concentration.</translation>
    </message>
    <message>
        <source>d. Helps you analyse situations.</source>
        <translation>d. Vous aide à analyser les situations.</translation>
    </message>
    <message>
        <source>a. Place the four fingers of both hands near your cheekbones and rest your thumbs on your jaw.</source>
        <translation>a. Placez les quatre doigts des deux mains près des pommettes et les pouces sur la mâchoire.</translation>
    </message>
    <message>
        <source>b. Press the cheekbones gently.</source>
        <translation>b. Appuyez doucement sur les pommettes.</translation>
    </message>
    <message>
        <source>c. Increase the pressure, hold it and release slowly.</source>
        <translation>c. Augmentez la pression, maintenez-la et relâchez lentement.</translation>
    </message>
    <message>
        <source>a. Gives you a sharp and quick mind.</source>
        <translation>a. Vous donne un esprit vif et rapide.</translation>
    </message>
    <message>
        <source>b. Improves concentration.</source>
        <translation>b. Améliore la concentration.</translation>
    </message>
    <message>
        <source>c. Sharpens the intellect.</source>
        <translation>c. Aiguise l&apos;intellect.</translation>
    </message>
    <message>
        <source>d. Encourages creativity.</source>
        <translation>d. Stimule la créativité.</translation>
    </message>
    <message>
        <source>a. Place your index fingers and thumbs on both sides of your neck.</source>
        <translation>a. Placez les index et les pouces de chaque côté du cou.</translation>
    </message>
    <message>
        <source>b. Slide them slowly up and down the neck.</source>
        <translation>b. Faites-les glisser lentement le long du cou, de haut en bas.</translation>
    </message>
    <message>
        <source>c. Press, count to three and release.</source>
        <translation>c. Appuyez, comptez jusqu&apos;à trois et relâchez.</translation>
    </message>
    <message>
        <source>a. Strengthens your memory.</source>
        <translation>a. Renforce votre mémoire.</translation>
    </message>
    <message>
        <source>b. Balances your feelings and emotions.</source>
        <translation>b. Équilibre vos sentiments et vos émotions.</translation>
    </message>
    <message>
        <source>c. Increases your tolerance.</source>
        <translation>c. Augmente votre tolérance.</translation>
    </message>
    <message>
        <source>a. Spread out the fingers of both hands.</source>
        <translation>a. Écartez les doigts des deux mains.</translation>
    </message>
    <message>
        <source>b. Place your thumbs behind your ears.</source>
        <translation>b. Placez les pouces derrière les oreilles.</translation>
    </message>
    <message>
        <source>c. Slide your fingers outward across your head with a little pressure.</source>
        <translation>c. Faites glisser les doigts sur la tête vers l&apos;extérieur avec une légère pression.</translation>
    </message>
    <message>
        <source>d. Repeat this massage four to six times.</source>
        <translation>d. Répétez ce massage quatre à six fois.</translation>
    </message>
    <message>
        <source>a. Fills you with fresh energy.</source>
        <translation>a. Vous remplit d&apos;une énergie nouvelle.</translation>
    </message>
    <message>
        <source>b. Relieves pain and stress.</source>
        <translation>b. Soulage la douleur et le stress.</translation>
    </message>
    <message>
        <source>c. Eases headaches and backaches.</source>
        <translation>c. Apaise les maux de tête et de dos.</translation>
    </message>
    <message>
        <source>d. Improves concentration.</source>
        <translation>d. Améliore la concentration.</translation>
    </message>
    <message>
        <source>a. Place your palms on both sides of your head.</source>
        <translation>a. Placez les paumes de chaque côté de la tête.</translation>
    </message>
    <message>
        <source>b. Press your palms gently inward.</source>
        <translation>b. Pressez doucement les paumes vers l&apos;intérieur.</translation>
    </message>
    <message>
        <source>c. Run your fingers across your skull with firm pressure.</source>
        <translation>c. Passez les doigts sur le crâne avec une pression ferme.</translation>
    </message>
    <message>
        <source>a. Restores your energy.</source>
        <translation>a. Restaure votre énergie.</translation>
    </message>
    <message>
        <source>b. Relieves headaches and other pains.</source>
        <translation>b. Soulage les maux de tête et autres douleurs.</translation>
    </message>
    <message>
        <source>a. Spread your index and middle fingers apart.</source>
        <translation>a. Écartez l&apos;index et le majeur.</translation>
    </message>
    <message>
        <source>b. Hold your ears between the two fingers.</source>
        <translation>b. Prenez les oreilles entre ces deux doigts.</translation>
    </message>
    <message>
        <source>c. Press the fingers gently against your head.</source>
        <translation>c. Appuyez doucement les doigts contre la tête.</translation>
    </message>
    <message>
        <source>d. Rub the fingers slowly up and down.</source>
        <translation>d. Frottez lentement les doigts de haut en bas.</translation>
    </message>
    <message>
        <source>a. Increases your tolerance.</source>
        <translation>a. Augmente votre tolérance.</translation>
    </message>
    <message>
        <source>b. Helps you deal with people.</source>
        <translation>b. Vous aide dans vos relations avec les autres.</translation>
    </message>
    <message>
        <source>c. Balances your emotions and feelings.</source>
        <translation>c. Équilibre vos émotions et vos sentiments.</translation>
    </message>
    <message>
        <source>a. Hold your arm just above the elbow with the thumb and fingers of the other hand.</source>
        <translation>a. Tenez le bras juste au-dessus du coude avec le pouce et les doigts de l&apos;autre main.</translation>
    </message>
    <message>
        <source>b. Move your fingers slowly up and down the upper arm.</source>
        <translation>b. Faites glisser lentement les doigts le long du haut du bras.</translation>
    </message>
    <message>
        <source>a. Raises your awareness.</source>
        <translation>a. Éveille votre conscience.</translation>
    </message>
    <message>
        <source>b. Keeps you alert.</source>
        <translation>b. Vous garde alerte.</translation>
    </message>
    <message>
        <source>c. Improves your metabolism.</source>
        <translation>c. Améliore votre métabolisme.</translation>
    </message>
    <message>
        <source>a. Interlock the fingers of both hands.</source>
        <translation>a. Entrelacez les doigts des deux mains.</translation>
    </message>
    <message>
        <source>b. Push the hands inward against each other and hold.</source>
        <translation>b. Pressez les mains l&apos;une contre l&apos;autre et maintenez.</translation>
    </message>
    <message>
        <source>c. Pull the hands outward and hold.</source>
        <translation>c. Tirez les mains vers l&apos;extérieur et maintenez.</translation>
    </message>
    <message>
        <source>d. Fold your fingers outward, stretching them gently.</source>
        <translation>d. Repliez les doigts vers l&apos;extérieur en les étirant doucement.</translation>
    </message>
    <message>
        <source>a. Helps you regain your energy.</source>
        <translation>a. Vous aide à retrouver votre énergie.</translation>
    </message>
    <message>
        <source>b. Eases stress and tension.</source>
        <translation>b. Apaise le stress et les tensions.</translation>
    </message>
    <message>
        <source>c. Relaxes your whole body.</source>
        <translation>c. Détend tout votre corps.</translation>
    </message>
    <message>
        <source>a. Hold each finger of one hand between the index and middle finger of the other hand.</source>
        <translation>a. Tenez chaque doigt d&apos;une main entre l&apos;index et le majeur de l&apos;autre main.</translation>
    </message>
    <message>
        <source>b. Pull the finger gently outward.</source>
        <translation>b. Tirez doucement le doigt vers l&apos;extérieur.</translation>
    </message>
    <message>
        <source>c. Press, hold for a moment and release.</source>
        <translation>c. Appuyez, maintenez un instant et relâchez.</translation>
    </message>
    <message>
        <source>a. Brings new creative ideas.</source>
        <translation>a. Apporte de nouvelles idées créatives.</translation>
    </message>
    <message>
        <source>b. Balances your mind and energy.</source>
        <translation>b. Équilibre votre esprit et votre énergie.</translation>
    </message>
    <message>
        <source>c. Increases your mental energy.</source>
        <translation>c. Augmente votre énergie mentale.</translation>
    </message>
    <message>
        <source>a. Hold your leg with the thumbs and fingers of both hands.</source>
        <translation>a. Tenez la jambe avec les pouces et les doigts des deux mains.</translation>
    </message>
    <message>
        <source>b. Move your fingers up and down the leg with firm pressure.</source>
        <translation>b. Faites glisser les doigts le long de la jambe avec une pression ferme.</translation>
    </message>
    <message>
        <source>This massage lets energy flow freely from your head down to your feet, leaving you calm and refreshed.</source>
        <translation>Ce massage laisse l&apos;énergie circuler librement de la tête jusqu&apos;aux pieds, et vous laisse calme et revigoré.</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Vitality</source>
        <translation>Vitalité</translation>
    </message>
    <message>
        <source>Decision Making</source>
        <translation>Prise de décision</translation>
    </message>
    <message>
        <source>Clear Thinking</source>
        <translation>Pensée claire</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discernement</translation>
    </message>
    <message>
        <source>Creative Thinking</source>
        <translation>Pensée créative</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Fresh Energy</source>
        <translation>Énergie nouvelle</translation>
    </message>
    <message>
        <source>Headaches</source>
        <translation>Maux de tête</translation>
    </message>
    <message>
        <source>Friendship</source>
        <translation>Amitié</translation>
    </message>
    <message>
        <source>Metabolism</source>
        <translation>Métabolisme</translation>
    </message>
    <message>
        <source>Circulation</source>
        <translation>Circulation</translation>
    </message>
    <message>
        <source>Creativity</source>
        <translation>Créativité</translation>
    </message>
    <message>
        <source>Energy Flow</source>
        <translation>Flux d&apos;énergie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Show Reflexology Points</source>
        <translation>Afficher les points réflexes</translation>
    </message>
    <message>
        <source>Show Massage Technique</source>
        <translation>Afficher la technique</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Réflexologie v1.95</translation>
    </message>
    <message>
        <source>Join the Zantor discussion board: share your experience and learn from other users</source>
        <translation>Rejoignez le forum Zantor : partagez votre expérience et apprenez des autres</translation>
    </message>
    <message>
        <source>Zantor Free Reflexology is a combination of Reflexology and Shiatsu Self Massage software. Look up the reflex points of everyday ailments, or learn simple massage techniques for body and mind.</source>
        <translation>Zantor Réflexologie gratuit réunit réflexologie plantaire et automassage shiatsu. Trouvez les points réflexes des troubles courants ou apprenez des techniques de massage simples pour le corps et l&apos;esprit.</translation>
    </message>
    <message>
        <source>Please select your preferred form of massage treatment and then click on Proceed.</source>
        <translation>Choisissez la forme de massage souhaitée, puis cliquez sur Continuer.</translation>
    </message>
    <message>
        <source>Shiatsu Self Massage</source>
        <translation>Automassage shiatsu</translation>
    </message>
    <message>
        <source>Reflexology</source>
        <translation>Réflexologie</translation>
    </message>
    <message>
        <source>Zantor Free Reflexology is an unique instructional tool which aims to teach you the basics of reflexology - the holistic therapy. It shows you where the reflex points of an ailment lie on your feet and hands.</source>
        <translation>Zantor Réflexologie gratuit est un outil pédagogique unique qui vous apprend les bases de la réflexologie - la thérapie holistique. Il vous montre où se trouvent les points réflexes d&apos;un trouble sur vos pieds et vos mains.</translation>
    </message>
    <message>
        <source>Zantor Free Reflexology acts as an useful guide for people of all ages. Just select a particular ailment and start off your self treatment!</source>
        <translation>Zantor Réflexologie gratuit est un guide utile à tout âge. Choisissez simplement un trouble et commencez votre autotraitement !</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>An unique instructional tool which aims to teach you the basics of the acupuncture therapy. Learn simple finger pressure techniques that you can practise on yourself at any time.</source>
        <translation>Un outil pédagogique unique qui vous apprend les bases de l&apos;acupuncture. Apprenez des techniques simples de pression des doigts à pratiquer sur vous-même à tout moment.</translation>
    </message>
    <message>
        <source>It acts as an useful guide for people of all ages. Just select a particular ailment and start off your self treatment!</source>
        <translation>Un guide utile à tout âge. Choisissez simplement un trouble et commencez votre autotraitement !</translation>
    </message>
    <message>
        <source>Add your company&apos;s name and logo to Zantor Reflexology with a co-branded edition. Click Here for more info on co-branding.</source>
        <translation>Ajoutez le nom et le logo de votre société à Zantor Réflexologie avec une édition co-marquée. Cliquez ici pour plus d&apos;infos.</translation>
    </message>
    <message>
        <source>Sell Zantor Reflexology under your own brand name with a fully re-branded edition. Click here for more details.</source>
        <translation>Vendez Zantor Réflexologie sous votre propre marque avec une édition personnalisée. Cliquez ici pour plus d&apos;infos.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitez notre site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Don</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Gagner de l&apos;argent en ligne</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Ailment</source>
        <translation>Trouble</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Main window: choose an ailment</source>
        <translation>Fenêtre principale : choisir un trouble</translation>
    </message>
    <message>
        <source>Main window: choose a goal</source>
        <translation>Fenêtre principale : choisir un objectif</translation>
    </message>
    <message>
        <source>Main window: choose Reflexology or Shiatsu Self Massage</source>
        <translation>Fenêtre principale : choisir Réflexologie ou Automassage shiatsu</translation>
    </message>
</context>
<context>
    <name>Meridians</name>
    <message>
        <source>Bladder Meridian</source>
        <translation>Méridien Vessie</translation>
    </message>
    <message>
        <source>Gall Bladder Meridian</source>
        <translation>Méridien Vésicule B.</translation>
    </message>
    <message>
        <source>Lung Meridian</source>
        <translation>Méridien Poumon</translation>
    </message>
    <message>
        <source>Stomach Meridian</source>
        <translation>Méridien Estomac</translation>
    </message>
    <message>
        <source>S. Intestine Meridian</source>
        <translation>Méridien Intestin G.</translation>
    </message>
    <message>
        <source>Triple Heater</source>
        <translation>Triple Réchauffeur</translation>
    </message>
    <message>
        <source>Heart Meridian</source>
        <translation>Méridien Cœur</translation>
    </message>
    <message>
        <source>Spleen Meridian</source>
        <translation>Méridien Rate</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>L&apos;application est déjà en cours d&apos;exécution</translation>
    </message>
</context>
<context>
    <name>QtPrintDialogs</name>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ReflexPoints</name>
    <message>
        <source>(18) Stomach and Duodenum</source>
        <translation>(18) Estomac et duodénum</translation>
    </message>
    <message>
        <source>(36) Appendix</source>
        <translation>(36) Appendice</translation>
    </message>
    <message>
        <source>(16) Pancreas</source>
        <translation>(16) Pancréas</translation>
    </message>
    <message>
        <source>(6) Lymph areas</source>
        <translation>(6) Zones lymphatiques</translation>
    </message>
    <message>
        <source>(32) Small intestine</source>
        <translation>(32) Intestin grêle</translation>
    </message>
    <message>
        <source>(29),(30) Colon areas</source>
        <translation>(29),(30) Zones du côlon</translation>
    </message>
    <message>
        <source>(41) Rectum</source>
        <translation>(41) Rectum</translation>
    </message>
    <message>
        <source>(25) Kidneys</source>
        <translation>(25) Reins</translation>
    </message>
    <message>
        <source>(22) Gall bladder</source>
        <translation>(22) Vésicule biliaire</translation>
    </message>
    <message>
        <source>(42) Uterus</source>
        <translation>(42) Utérus</translation>
    </message>
    <message>
        <source>(23) Adrenal glands</source>
        <translation>(23) Glandes surrénales</translation>
    </message>
    <message>
        <source>(19) Liver</source>
        <translation>(19) Foie</translation>
    </message>
    <message>
        <source>(4) Nose - front and temporal areas</source>
        <translation>(4) Nez - zones frontale et temporales</translation>
    </message>
    <message>
        <source>(12) Lungs and Bronchi</source>
        <translation>(12) Poumons et bronches</translation>
    </message>
    <message>
        <source>(7) Parathyroid glands</source>
        <translation>(7) Glandes parathyroïdes</translation>
    </message>
    <message>
        <source>(20) Spleen</source>
        <translation>(20) Rate</translation>
    </message>
    <message>
        <source>(52) Tonsil</source>
        <translation>(52) Amygdale</translation>
    </message>
    <message>
        <source>(1) Head</source>
        <translation>(1) Tête</translation>
    </message>
    <message>
        <source>(18) Duodenum</source>
        <translation>(18) Duodénum</translation>
    </message>
    <message>
        <source>(1) Head - frontal</source>
        <translation>(1) Tête - zone frontale</translation>
    </message>
    <message>
        <source>(4) Temporal areas</source>
        <translation>(4) Zones temporales</translation>
    </message>
    <message>
        <source>(38) Hip and lower back</source>
        <translation>(38) Hanche et bas du dos</translation>
    </message>
    <message>
        <source>(15) Spine</source>
        <translation>(15) Colonne vertébrale</translation>
    </message>
    <message>
        <source>(5) Neck</source>
        <translation>(5) Cou</translation>
    </message>
    <message>
        <source>(33) Sacral</source>
        <translation>(33) Sacrum</translation>
    </message>
    <message>
        <source>(8) Ear</source>
        <translation>(8) Oreille</translation>
    </message>
    <message>
        <source>(34) Bladder</source>
        <translation>(34) Vessie</translation>
    </message>
    <message>
        <source>(14) Heart</source>
        <translation>(14) Cœur</translation>
    </message>
    <message>
        <source>(9) Eyes</source>
        <translation>(9) Yeux</translation>
    </message>
    <message>
        <source>(8) Ears</source>
        <translation>(8) Oreilles</translation>
    </message>
    <message>
        <source>(27) Waist</source>
        <translation>(27) Taille</translation>
    </message>
    <message>
        <source>(49) Ovaries</source>
        <translation>(49) Ovaires</translation>
    </message>
    <message>
        <source>(49) Testes</source>
        <translation>(49) Testicules</translation>
    </message>
    <message>
        <source>(43) Prostrate glands</source>
        <translation>(43) Prostate</translation>
    </message>
    <message>
        <source>(11) Shoulder</source>
        <translation>(11) Épaule</translation>
    </message>
    <message>
        <source>(17) Solar plexus</source>
        <translation>(17) Plexus solaire</translation>
    </message>
    <message>
        <source>(10) Thyroid glands</source>
        <translation>(10) Thyroïde</translation>
    </message>
    <message>
        <source>(3) Pituitary glands</source>
        <translation>(3) Hypophyse</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Click here to see the reflex points on Foot Chart</source>
        <translation>Cliquez ici pour voir les points réflexes sur la carte du pied</translation>
    </message>
    <message>
        <source>Click here to see the reflex points on Hand Chart</source>
        <translation>Cliquez ici pour voir les points réflexes sur la carte de la main</translation>
    </message>
    <message>
        <source>No printer is installed. You can still save the sheet with File, Export as PDF, and print it elsewhere.</source>
        <translation>Aucune imprimante n&apos;est installée. Vous pouvez tout de même enregistrer la fiche avec Fichier, Exporter en PDF, et l&apos;imprimer ailleurs.</translation>
    </message>
    <message>
        <source>The sheet could not be saved as %1.

%2</source>
        <translation>La fiche n&apos;a pas pu être enregistrée sous %1.

%2</translation>
    </message>
    <message>
        <source>Zantor Reflexology v1.95</source>
        <translation>Zantor Réflexologie v1.95</translation>
    </message>
    <message>
        <source>Join the Zantor discussion board: share your experience and learn from other users</source>
        <translation>Rejoignez le forum Zantor : partagez votre expérience et apprenez des autres</translation>
    </message>
    <message>
        <source>&amp;Foot Chart</source>
        <translation>Carte du &amp;pied</translation>
    </message>
    <message>
        <source>&amp;Hand Chart</source>
        <translation>Carte de la &amp;main</translation>
    </message>
    <message>
        <source>Press The Affected Reflex Point For Your Reflexology Treatment</source>
        <translation>Appuyez sur le point réflexe concerné pour votre soin</translation>
    </message>
    <message>
        <source>Foot&apos;s Reflex Points</source>
        <translation>Points réflexes du pied</translation>
    </message>
    <message>
        <source>Hand&apos;s Reflex Points</source>
        <translation>Points réflexes de la main</translation>
    </message>
    <message>
        <source>     Reflex Points     </source>
        <translation>   Points réflexes   </translation>
    </message>
    <message>
        <source>Move mouse over list of body area in the above list to see the corresponding highlighted point</source>
        <translation>Passez la souris sur une zone du corps de la liste ci-dessus pour voir le point correspondant</translation>
    </message>
    <message>
        <source>Disease Related To</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Affected Areas</source>
        <translation>Zones concernées</translation>
    </message>
    <message>
        <source>The word &apos;Shiatsu&apos; has been derived from a Japanese term which means &apos;finger pressure&apos;. It is a form of bodywork in which pressure is applied with the fingers, thumbs and palms along the energy channels of the body, the meridians. Its aim is to balance the flow of energy through the body. Shiatsu Self Massage lets you apply these techniques to yourself.</source>
        <translation>Le mot « shiatsu » vient d&apos;un terme japonais qui signifie « pression des doigts ». C&apos;est un soin corporel où l&apos;on exerce des pressions avec les doigts, les pouces et les paumes le long des canaux d&apos;énergie du corps, les méridiens. Son but est d&apos;équilibrer la circulation de l&apos;énergie. L&apos;automassage shiatsu vous permet d&apos;appliquer ces techniques sur vous-même.</translation>
    </message>
    <message>
        <source>As per expert opinion, each Shiatsu session should be carried on for a minimum duration of 40 minutes to 1 hour. The session usually takes place on a padded mat on the floor.</source>
        <translation>Selon les experts, chaque séance de shiatsu devrait durer au moins 40 minutes à 1 heure. La séance a généralement lieu sur un tapis rembourré posé au sol.</translation>
    </message>
    <message>
        <source>The session generally begins with subtle stretching to help stimulate the movement of energy and to relax the muscles. Pressure is then applied along the meridians with the fingers, thumbs and palms. It ends with a short rest, so that the body can settle.</source>
        <translation>La séance commence généralement par de légers étirements qui stimulent la circulation de l&apos;énergie et détendent les muscles. On exerce ensuite des pressions le long des méridiens avec les doigts, les pouces et les paumes. Elle se termine par un court repos pour que le corps s&apos;apaise.</translation>
    </message>
    <message>
        <source>Massage Technique</source>
        <translation>Technique de massage</translation>
    </message>
    <message>
        <source>Massage Technique 1</source>
        <translation>Technique 1</translation>
    </message>
    <message>
        <source>Massage Technique 2</source>
        <translation>Technique 2</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Effects Of Technique 1</source>
        <translation>Effets de la technique 1</translation>
    </message>
    <message>
        <source>Effects Of Technique 2</source>
        <translation>Effets de la technique 2</translation>
    </message>
    <message>
        <source>Color of circle refers the following Meridians</source>
        <translation>La couleur du cercle indique ces méridiens</translation>
    </message>
    <message>
        <source>Shiatsu Self Massage is known to relieve the pain associated with a wide range of conditions. It can ease headaches, back and neck pain, stiff joints, tension and fatigue.</source>
        <translation>L&apos;automassage shiatsu est connu pour soulager la douleur liée à de nombreux troubles. Il peut apaiser maux de tête, douleurs de dos et de cou, raideurs articulaires, tensions et fatigue.</translation>
    </message>
    <message>
        <source>Benefits of Shiatsu</source>
        <translation>Bienfaits du shiatsu</translation>
    </message>
    <message>
        <source>Shiatsu is a deeply relaxing treatment and regular sessions act as stress busters in our daily lives. Shiatsu treatment ensures increased vitality and relaxation of the human body.</source>
        <translation>Le shiatsu est un soin profondément relaxant et des séances régulières combattent le stress du quotidien. Le shiatsu apporte au corps plus de vitalité et de détente.</translation>
    </message>
    <message>
        <source>Some of the immediate benefits of Shiatsu are:</source>
        <translation>Quelques bienfaits immédiats du shiatsu :</translation>
    </message>
    <message>
        <source>1. Stimulation of the circulatory and hormonal systems.</source>
        <translation>1. Stimule les systèmes circulatoire et hormonal.</translation>
    </message>
    <message>
        <source>2. Regulate the activity of the nervous system.</source>
        <translation>2. Régule l&apos;activité du système nerveux.</translation>
    </message>
    <message>
        <source>Sell Zantor Reflexology under your own brand name with a fully re-branded edition. Click here for more details.</source>
        <translation>Vendez Zantor Réflexologie sous votre propre marque avec une édition personnalisée. Cliquez ici pour plus d&apos;infos.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Zoom Chart</source>
        <translation>&amp;Agrandir la carte</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>A&amp;perçu avant impression...</translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation>&amp;Exporter en PDF...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitez notre site</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Don</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Gagner de l&apos;argent en ligne</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Result window</source>
        <translation>Fenêtre des résultats</translation>
    </message>
    <message>
        <source>Technique and effects</source>
        <translation>Technique et effets</translation>
    </message>
    <message>
        <source>Massage techniques</source>
        <translation>Techniques de massage</translation>
    </message>
    <message>
        <source>Effects of the techniques</source>
        <translation>Effets des techniques</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search ailments, reflex points and goals</source>
        <translation>Rechercher troubles, points réflexes et objectifs</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Lists the ailments and goals whose names, reflex points, steps or effects begin with the words typed</source>
        <translation>Liste les troubles et les objectifs dont les noms, points réflexes, étapes ou effets commencent par les mots saisis</translation>
    </message>
</context>
<context>
    <name>SearchResultList</name>
    <message>
        <source>Reflex point</source>
        <translation>Point réflexe</translation>
    </message>
    <message>
        <source>Affected area</source>
        <translation>Zone concernée</translation>
    </message>
    <message>
        <source>Body system</source>
        <translation>Système du corps</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>No ailment, reflex point or goal matches</source>
        <translation>Aucun trouble, point réflexe ou objectif ne correspond</translation>
    </message>
    <message>
        <source>Reflexology</source>
        <translation>Réflexologie</translation>
    </message>
    <message>
        <source>Shiatsu</source>
        <translation>Shiatsu</translation>
    </message>
</context>
<context>
    <name>TreatmentSheet</name>
    <message>
        <source>Reflexology sheet</source>
        <translation>Fiche de réflexologie</translation>
    </message>
    <message>
        <source>Body system:</source>
        <translation>Système du corps :</translation>
    </message>
    <message>
        <source>Affected areas:</source>
        <translation>Zones concernées :</translation>
    </message>
    <message>
        <source>Reflex points</source>
        <translation>Points réflexes</translation>
    </message>
    <message>
        <source>Foot chart</source>
        <translation>Carte du pied</translation>
    </message>
    <message>
        <source>Hand chart</source>
        <translation>Carte de la main</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Shiatsu self massage sheet</source>
        <translation>Fiche d&apos;automassage shiatsu</translation>
    </message>
    <message>
        <source>Massage technique %1</source>
        <translation>Technique de massage %1</translation>
    </message>
    <message>
        <source>Massage technique</source>
        <translation>Technique de massage</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Meridians</source>
        <translation>Méridiens</translation>
    </message>
    <message>
        <source>The PDF file could not be started.</source>
        <translation>Le fichier PDF n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible<byte value="xd"/>Voulez-vous rechercher une mise à jour ?</translation>
    </message>
</context>
</TS>
