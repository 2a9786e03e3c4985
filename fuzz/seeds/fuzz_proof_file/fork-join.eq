3
1,(0,1),0,2,0

<.>
1,(0,1),0,1,1
line: fork then join is a wire
-.-
1,(0,1),0,1,1
A1: drop an identity column
-
